/*
 * Converts between world units and pixels with one scale for both axes, flipping y on the way. The
 * rectangle methods all build on worldToScreen().
 */
#include "engine/gfx/WorldView.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A view 720 pixels high with size 5 shows 10 units, so 72 pixels per unit. A size or height of
// zero or less gives scale 0 instead of a division by zero.
WorldView::WorldView(Vec2 centre, float orthographicSize, int pixelWidth, int pixelHeight)
    : centre_(centre),
      pixelsPerUnit_(orthographicSize > 0 && pixelHeight > 0
                         ? static_cast<float>(pixelHeight) / (2.0f * orthographicSize)
                         : 0.0f),
      width_(pixelWidth),
      height_(pixelHeight) {}

Vec2 WorldView::worldToScreen(Vec2 w) const {
  return {(w.x - centre_.x) * pixelsPerUnit_ + static_cast<float>(width_) * 0.5f,
          static_cast<float>(height_) * 0.5f - (w.y - centre_.y) * pixelsPerUnit_};
}

Vec2 WorldView::screenToWorld(Vec2 s) const {
  // Scale 0 has no inverse, so every screen point maps to the centre.
  if (pixelsPerUnit_ == 0) return centre_;
  return {centre_.x + (s.x - static_cast<float>(width_) * 0.5f) / pixelsPerUnit_,
          centre_.y + (static_cast<float>(height_) * 0.5f - s.y) / pixelsPerUnit_};
}

ScreenRect WorldView::worldRectToScreen(Vec2 lowerLeft, Vec2 size) const {
  const Vec2 a = worldToScreen(lowerLeft);                // the rectangle's lower-left on screen
  const Vec2 b = worldToScreen(lowerLeft + size);         // its upper-right
  return {a.x, b.y, b.x - a.x, a.y - b.y};
}

ScreenRect WorldView::worldRectToScreenSnapped(Vec2 lowerLeft, Vec2 size) const {
  const Vec2 a = worldToScreen(lowerLeft);
  const Vec2 b = worldToScreen(lowerLeft + size);
  // Edges are rounded, not sizes: edges at 10.4, 20.8 and 31.2 become 10, 21 and 31, giving
  // neighbours 11 and 10 wide.
  const float x0 = std::round(a.x), x1 = std::round(b.x), yTop = std::round(b.y), yBottom = std::round(a.y);
  return {x0, yTop, x1 - x0, yBottom - yTop};
}

bool WorldView::overlaps(Vec2 lowerLeft, Vec2 size) const {
  const ScreenRect r = worldRectToScreen(lowerLeft, size);
  // Mirrored rectangles have negative sizes, so the edges are put in order first. Merely touching
  // the border does not count as overlap.
  const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
  const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
  return x1 > 0 && y1 > 0 && x0 < static_cast<float>(width_) && y0 < static_cast<float>(height_);
}

}  // namespace engine
