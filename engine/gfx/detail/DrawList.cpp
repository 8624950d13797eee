#include "engine/gfx/detail/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool sameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const SDL_Vertex& p, const SDL_Vertex& q) {
           return p.position.x == q.position.x && p.position.y == q.position.y && sameColour(p.color, q.color) &&
                  p.tex_coord.x == q.tex_coord.x && p.tex_coord.y == q.tex_coord.y;
         });
}

// The whole pixels a rectangle of fractional corners touches, with one pixel more on each side:
// a rasteriser's edge rules and a smoothed copy's last texels stay inside it.
PixelRect covering(float ax, float ay, float bx, float by) {
  const float x0 = std::min(ax, bx), x1 = std::max(ax, bx), y0 = std::min(ay, by), y1 = std::max(ay, by);
  if (!(x1 > x0) || !(y1 > y0)) return {};
  const float limit = 1.0e8f;  // far outside any output, and still exact as an int
  const auto lo = [&](float v) { return static_cast<int>(std::clamp(std::floor(v) - 1.0f, -limit, limit)); };
  const auto hi = [&](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 1.0f, -limit, limit)); };
  const int left = lo(x0), top = lo(y0);
  return {left, top, hi(x1) - left, hi(y1) - top};
}

PixelRect verticesCovering(const std::vector<SDL_Vertex>& vertices) {
  if (vertices.empty()) return {};
  float x0 = vertices.front().position.x, x1 = x0, y0 = vertices.front().position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices) {
    if (std::isnan(v.position.x) || std::isnan(v.position.y)) continue;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  return covering(x0, y0, x1, y1);
}

}  // namespace

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b.empty() ? PixelRect{} : b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool DrawOp::sameAs(const DrawOp& o) const {
  if (kind != o.kind || clip != o.clip || blend != o.blend || !sameColour(colour, o.colour)) return false;
  switch (kind) {
    case Kind::Clear: return true;
    case Kind::Fill: return sameRect(dest, o.dest);
    case Kind::Copy:
      return picture == o.picture && scale == o.scale && sameRect(source, o.source) && sameRect(dest, o.dest) &&
             flip == o.flip;
    case Kind::Geometry:
      return picture == o.picture && scale == o.scale && indices == o.indices && sameVertices(vertices, o.vertices);
  }
  return false;
}

PixelRect DrawOp::reach(int outputWidth, int outputHeight) const {
  PixelRect area{0, 0, outputWidth, outputHeight};
  switch (kind) {
    case Kind::Clear: return area;  // a clear ignores the clip
    case Kind::Fill:
    case Kind::Copy: area = intersect(area, covering(dest.x, dest.y, dest.x + dest.w, dest.y + dest.h)); break;
    case Kind::Geometry: area = intersect(area, verticesCovering(vertices)); break;
  }
  return clip ? intersect(area, *clip) : area;
}

PixelRect changedArea(std::span<const DrawOp> before, std::span<const DrawOp> now, int outputWidth, int outputHeight) {
  // Ops alike at both ends are left out.
  std::size_t head = 0;
  while (head < before.size() && head < now.size() && before[head].sameAs(now[head])) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < now.size() - head &&
         before[before.size() - 1 - tail].sameAs(now[now.size() - 1 - tail]))
    ++tail;
  const std::span<const DrawOp> was = before.subspan(head, before.size() - head - tail);
  const std::span<const DrawOp> is = now.subspan(head, now.size() - head - tail);
  PixelRect area;
  if (was.size() == is.size()) {
    // The same number of ops: each pixel outside the changed ops' reach is made by the same ops
    // in the same order, so only those that changed count.
    for (std::size_t i = 0; i < was.size(); ++i) {
      if (was[i].sameAs(is[i])) continue;
      area = unite(area, was[i].reach(outputWidth, outputHeight));
      area = unite(area, is[i].reach(outputWidth, outputHeight));
    }
    return area;
  }
  // Ops added or taken away: everything in between counts.
  for (const DrawOp& op : was) area = unite(area, op.reach(outputWidth, outputHeight));
  for (const DrawOp& op : is) area = unite(area, op.reach(outputWidth, outputHeight));
  return area;
}

}  // namespace engine::detail
