#pragma once
// Checks of what a player sees on a whole frame, for tests that run the real game headless:
// whether the window's edge shows the bare clear colour (nothing drawn there), where a UI node
// lies on screen, and which buttons of a view overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace apptest {

// A rectangle in screen pixels, top-left origin.
struct ScreenBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const ScreenBox& o, float slack = 0.5f) const {
    return std::min(x1, o.x1) - std::max(x0, o.x0) > slack && std::min(y1, o.y1) - std::max(y0, o.y0) > slack;
  }
  bool inside(float width, float height, float slack = 0.5f) const {
    return x0 >= -slack && y0 >= -slack && x1 <= width + slack && y1 <= height + slack;
  }
};

inline std::string describe(const ScreenBox& b) {
  return "(" + std::to_string(static_cast<int>(b.x0)) + ", " + std::to_string(static_cast<int>(b.y0)) + ") to (" +
         std::to_string(static_cast<int>(b.x1)) + ", " + std::to_string(static_cast<int>(b.y1)) + ")";
}

// Where a UI node's rectangle lies on screen; nullopt when it has no rectangle or no canvas.
inline std::optional<ScreenBox> screenBox(const engine::Node& node) {
  auto* rect = node.getComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::of(node);
  if (!rect || !canvas) return std::nullopt;
  rect->syncPlacement();
  const engine::Rect r = rect->worldRect();
  const engine::Vec2 a = canvas->worldToScreen({r.x, r.y, 0});
  const engine::Vec2 b = canvas->worldToScreen({r.x + r.w, r.y + r.h, 0});
  return ScreenBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The frame as the window would show it.
inline engine::Bitmap drawFrame(const engine::Scene& scene, int width, int height) {
  auto out = engine::Renderer2D::createHeadless(width, height);
  engine::FrameRenderer::drawFrame(scene, *out);
  return out->readPixels();
}

// The colour the main camera clears to, as the renderer writes it: one pixel of a frame with
// nothing else in it.
inline engine::Rgba8 clearColourOf(const engine::Camera& camera) {
  engine::Scene empty;
  engine::Node* node = empty.createNode("Camera");
  node->addComponent<engine::Camera>()->setBackgroundColor(camera.backgroundColor());
  return drawFrame(empty, 4, 4).at(0, 0);
}

// How many pixels of the frame's left and right columns and top and bottom rows are the clear
// colour: where nothing covers the window's edge. A band that the bars cross still shows on
// the side columns between them.
inline int bareEdgePixels(const engine::Bitmap& frame, engine::Rgba8 clear) {
  int bare = 0;
  const int w = frame.width(), h = frame.height();
  for (int y = 0; y < h; ++y) bare += (frame.at(0, y) == clear) + (w > 1 && frame.at(w - 1, y) == clear);
  for (int x = 1; x + 1 < w; ++x) bare += (frame.at(x, 0) == clear) + (h > 1 && frame.at(x, h - 1) == clear);
  return bare;
}

// The shown buttons under `root` (itself included), each with its place on screen.
inline std::vector<std::pair<const engine::Node*, ScreenBox>> shownButtons(const engine::Node& root) {
  std::vector<std::pair<const engine::Node*, ScreenBox>> found;
  auto visit = [&](auto& self, const engine::Node& node) -> void {
    if (!node.activeSelf()) return;
    if (node.getComponent<engine::Button>())
      if (auto box = screenBox(node)) found.emplace_back(&node, *box);
    for (int i = 0; i < node.childCount(); ++i) self(self, *node.child(i));
  };
  if (root.activeInHierarchy()) visit(visit, root);
  return found;
}

inline bool isAncestor(const engine::Node* a, const engine::Node* b) {
  for (const engine::Node* p = b->parent(); p; p = p->parent())
    if (p == a) return true;
  return false;
}

// Every shown button of the view lies inside the window and overlaps no other (a button
// inside another, such as a badge, excepted); `count` receives how many were checked.
inline void expectButtonsApart(const engine::Node& view, int width, int height, const std::string& where,
                               int* count = nullptr) {
  const auto buttons = shownButtons(view);
  if (count) *count = static_cast<int>(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const auto& [a, boxA] = buttons[i];
    EXPECT_TRUE(boxA.inside(static_cast<float>(width), static_cast<float>(height)))
        << where << ": " << a->name() << " at " << describe(boxA) << " leaves the window";
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      const auto& [b, boxB] = buttons[j];
      if (isAncestor(a, b) || isAncestor(b, a)) continue;
      EXPECT_FALSE(boxA.overlaps(boxB)) << where << ": " << a->name() << " " << describe(boxA) << " overlaps "
                                        << b->name() << " " << describe(boxB);
    }
  }
}

}  // namespace apptest
