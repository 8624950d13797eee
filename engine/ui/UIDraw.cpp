/*
 * Geometry helpers that draw a textured quad, scale a picture into or over a rectangle, and snap a
 * rectangle to whole pixels.
 */
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

namespace engine::uidraw {

void drawQuad(Renderer2D& r, const Texture& texture, const UvRect& uv, const ScreenRect& dest,
              const DrawOptions& options) {
  const Color c = Color::white();
  const Vertex2D v[4] = {
      {{dest.x, dest.y}, c, {uv.u0, uv.v0}},
      {{dest.x + dest.w, dest.y}, c, {uv.u1, uv.v0}},
      {{dest.x + dest.w, dest.y + dest.h}, c, {uv.u1, uv.v1}},
      {{dest.x, dest.y + dest.h}, c, {uv.u0, uv.v1}},
  };
  // Both triangles share the diagonal from top left to bottom right.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  r.drawTriangles(&texture, v, indices, options);
}

ScreenRect fitAspect(const ScreenRect& dest, float width, float height) {
  if (width <= 0 || height <= 0 || dest.w <= 0 || dest.h <= 0) return dest;
  // The tighter side sets the scale: a 100x100 picture in 200x100 gets k = 1 and sits 50 from the
  // left.
  const float k = dest.w / dest.h > width / height ? dest.h / height : dest.w / width;
  const float w = width * k, h = height * k;
  return {dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, w, h};
}

ScreenRect coverAspect(const ScreenRect& dest, float width, float height) {
  if (width <= 0 || height <= 0 || dest.w <= 0 || dest.h <= 0) return dest;
  // The larger ratio wins: the same picture gets k = 2, becomes 200x200 and starts 50 above dest.
  const float k = std::max(dest.w / width, dest.h / height);
  const float w = width * k, h = height * k;
  return {dest.x + (dest.w - w) / 2, dest.y + (dest.h - h) / 2, w, h};
}

// Rounds edges, not the width, so neighbours sharing an edge leave no gap: x 0.4 with w 10.2 ends
// at 11, where a rectangle starting at 10.6 begins.
PixelRect pixelsOf(const ScreenRect& dest) {
  const int x0 = static_cast<int>(std::lround(dest.x)), y0 = static_cast<int>(std::lround(dest.y));
  const int x1 = static_cast<int>(std::lround(dest.x + dest.w)), y1 = static_cast<int>(std::lround(dest.y + dest.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::uidraw
