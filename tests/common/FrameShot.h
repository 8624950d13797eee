#pragma once
// A frame drawn headless: saved beside the test executable for a person to look at, and its
// pixels kept for the checks of what a player must see at known points (a cell's colour, a
// number present, an outline's corner, a button inside the window).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/scene/Scene.h"
#include "engine/util/Math.h"

namespace testsupport {

// Draws the frame at width x height, saves it as `name` beside the test executable and returns
// its pixels (empty, after a test failure, when no output can be made).
inline engine::Bitmap shootFrame(const engine::Scene& scene, int width, int height, const std::string& name) {
  auto out = engine::Renderer2D::createHeadless(width, height);
  if (!out) {
    ADD_FAILURE() << "no headless output for " << name;
    return {};
  }
  engine::FrameRenderer::drawFrame(scene, *out);
  const std::filesystem::path path = std::filesystem::path(TILEPAINT_TEST_OUTPUT_DIR) / name;
  EXPECT_TRUE(out->savePng(path.string())) << name;
  return out->readPixels();
}

// The largest difference of the three colour channels, 0 to 255.
inline int colourDistance(engine::Rgba8 a, engine::Rgba8 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The pixel under a screen point (pixels, top-left origin, y down); transparent black outside.
inline engine::Rgba8 pixelAt(const engine::Bitmap& frame, engine::Vec2 p) {
  const int x = static_cast<int>(std::floor(p.x)), y = static_cast<int>(std::floor(p.y));
  if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) return {};
  return frame.at(x, y);
}

// The share (0 to 1) of the pixels of the screen rectangle between corners a and b (any order)
// that lie within `tolerance` of `colour`; pixels of the rectangle outside the frame count as not.
inline float shareOf(const engine::Bitmap& frame, engine::Vec2 a, engine::Vec2 b, engine::Color colour, int tolerance) {
  const engine::Rgba8 want = engine::toRgba8(colour);
  const int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))), x1 = static_cast<int>(std::floor(std::max(a.x, b.x)));
  const int y0 = static_cast<int>(std::ceil(std::min(a.y, b.y))), y1 = static_cast<int>(std::floor(std::max(a.y, b.y)));
  int all = 0, near = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      ++all;
      const bool inside = x >= 0 && y >= 0 && x < frame.width() && y < frame.height();
      near += inside && colourDistance(frame.at(x, y), want) <= tolerance ? 1 : 0;
    }
  }
  return all ? static_cast<float>(near) / static_cast<float>(all) : 0.0f;
}

// The share (0 to 1) of the pixels of the screen rectangle between corners a and b that are
// coloured rather than grey (their channels differ by more than 40); outside the frame counts as grey.
inline float colouredShare(const engine::Bitmap& frame, engine::Vec2 a, engine::Vec2 b) {
  const int x0 = static_cast<int>(std::ceil(std::min(a.x, b.x))), x1 = static_cast<int>(std::floor(std::max(a.x, b.x)));
  const int y0 = static_cast<int>(std::ceil(std::min(a.y, b.y))), y1 = static_cast<int>(std::floor(std::max(a.y, b.y)));
  int all = 0, coloured = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      ++all;
      if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) continue;
      const engine::Rgba8 p = frame.at(x, y);
      coloured += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 40 ? 1 : 0;
    }
  }
  return all ? static_cast<float>(coloured) / static_cast<float>(all) : 0.0f;
}

}  // namespace testsupport
