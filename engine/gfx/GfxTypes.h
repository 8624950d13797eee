#pragma once
// Plain value types of the drawing layer: pixel and screen rectangles, blend and filter modes,
// per-draw options and the vertex of a free-form triangle list. Screen space is the output's
// pixel grid: origin at the top-left corner, x to the right, y downwards (as the pointer reports
// it). Nothing here knows a backend.
#include <cstdint>

#include "engine/util/Math.h"

namespace engine {

// Whole-pixel rectangle, origin top-left, y down (texture areas, clip rectangles).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool operator==(const PixelRect&) const = default;
};

// Screen rectangle in (fractional) pixels, origin top-left, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const ScreenRect&) const = default;
};

enum class BlendMode : std::uint8_t {
  Alpha,     // ordinary "over" compositing
  Additive,  // source x alpha added to what is there
  None,      // source replaces the destination, alpha included
};

// How a texture is sampled when it is drawn larger or smaller than its pixels.
enum class FilterMode : std::uint8_t { Linear, Nearest };

// Per-draw look. The tint multiplies every texel (white texels become the tint exactly).
// grayscale blends the result toward its luminance: 0 = full colour, 1 = grey.
struct DrawOptions {
  Color tint = Color::white();
  float grayscale = 0;
  BlendMode blend = BlendMode::Alpha;
};

// One corner of a free-form triangle list: screen position, colour, texture coordinate 0..1
// (u to the right, v downwards over the texture).
struct Vertex2D {
  Vec2 position;
  Color color = Color::white();
  Vec2 uv;
};

}  // namespace engine
