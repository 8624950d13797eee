#include "engine/gfx/CachedLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

Affine localOf(const Node& n) { return {n.localScale(), n.localPosition()}; }

// The texels of one axis that reach the output.
struct Span {
  int first, last;  // texel columns (or rows) [first, last)
};

Span visibleTexels(float start, float texelSize, int count, int limit) {
  const float a = (0.0f - start) / texelSize, b = (static_cast<float>(limit) - start) / texelSize;
  const int first = std::clamp(static_cast<int>(std::floor(a)), 0, count);
  const int last = std::clamp(static_cast<int>(std::ceil(b)), 0, count);
  return {first, std::max(first, last)};
}

}  // namespace

std::vector<CachedLayer::Member> CachedLayer::members() const {
  std::vector<Member> out;
  Node* root = node();
  if (!root) return out;
  // Depth-first with the place of each node inside the layer carried down.
  struct Visit {
    Node* node;
    Affine place;
  };
  std::vector<Visit> stack{{root, Affine{}}};
  while (!stack.empty()) {
    const Visit v = stack.back();
    stack.pop_back();
    for (const WorldDrawable* d : v.node->getComponents<WorldDrawable>()) {
      if (d == this || !d->enabled() || dynamic_cast<const CachedLayer*>(d)) continue;
      out.push_back({d, v.place, d->sortingOrder(), v.place.offset.z, out.size()});
    }
    for (int i = v.node->childCount() - 1; i >= 0; --i) {
      Node* child = v.node->child(i);
      if (child->activeSelf()) stack.push_back({child, v.place.compose(localOf(*child))});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Member& a, const Member& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // further back first, as the camera draws
    return a.treeIndex < b.treeIndex;
  });
  return out;
}

CachedLayer::TexelRect CachedLayer::texelsOf(const std::vector<Member>& members, float& texelsPerUnit) const {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool any = false;
  for (const Member& m : members) {
    Vec2 lowerLeft, size;
    if (!m.drawable->placedBounds(m.place, lowerLeft, size)) continue;
    const float ax = std::min(lowerLeft.x, lowerLeft.x + size.x), bx = std::max(lowerLeft.x, lowerLeft.x + size.x);
    const float ay = std::min(lowerLeft.y, lowerLeft.y + size.y), by = std::max(lowerLeft.y, lowerLeft.y + size.y);
    x0 = any ? std::min(x0, ax) : ax;
    y0 = any ? std::min(y0, ay) : ay;
    x1 = any ? std::max(x1, bx) : bx;
    y1 = any ? std::max(y1, by) : by;
    any = true;
  }
  if (!any || !(texelsPerUnit > 0)) return {};
  for (int attempt = 0; attempt < 2; ++attempt) {
    const TexelRect r{static_cast<int>(std::floor(x0 * texelsPerUnit)), static_cast<int>(std::floor(y0 * texelsPerUnit)), 0, 0};
    const int w = static_cast<int>(std::ceil(x1 * texelsPerUnit)) - r.x0;
    const int h = static_cast<int>(std::ceil(y1 * texelsPerUnit)) - r.y0;
    if (std::max(w, h) <= kMaxSide) return {r.x0, r.y0, w, h};
    // Coarser, so that the picture fits (the margin covers the outward rounding).
    texelsPerUnit *= static_cast<float>(kMaxSide - 2) / static_cast<float>(std::max(w, h));
  }
  return {};
}

const CachedLayer::Picture* CachedLayer::underlayPicture(const Renderer2D& out, float texelsPerUnit, bool orBefore) const {
  const CachedLayer* under = underlay_.get();
  if (!under || under == this || !under->node() || !node()) return nullptr;
  const Affine a = node()->worldTransform(), b = under->node()->worldTransform();
  const bool samePlace = a.scale.x == b.scale.x && a.scale.y == b.scale.y && a.offset.x == b.offset.x && a.offset.y == b.offset.y;
  if (!samePlace) return nullptr;
  const Picture& shown = under->shown();
  if (shown.texelsPerUnit == texelsPerUnit && out.holds(shown.target)) return &shown;
  // The picture of before, whole while no band of a newer one is under way.
  const Picture& before = under->next_;
  if (orBefore && under->bandRows_ == 0 && before.texelsPerUnit == texelsPerUnit && out.holds(before.target)) return &before;
  return nullptr;
}

const CachedLayer* CachedLayer::usableUnderlay(const Renderer2D& out, float texelsPerUnit) const {
  return underlayPicture(out, texelsPerUnit, false) ? underlay_.get() : nullptr;
}

bool CachedLayer::compose(const std::vector<Member>& members, Picture& into, int rowFirst, int rowLast, Renderer2D& out,
                          Over over) const {
  const TexelRect& t = into.texels;
  const float texelsPerUnit = into.texelsPerUnit;
  const Picture* under = over == Over::nothing ? nullptr : underlayPicture(out, texelsPerUnit, over == Over::shownOrBefore);
  into.overUnderlay = under != nullptr;
  const PixelRect rows{0, rowFirst, t.w, rowLast - rowFirst};
  const bool whole = rowFirst <= 0 && rowLast >= t.h;
  if (!out.beginTarget(into.target, t.w, t.h, whole ? nullptr : &rows)) return false;
  if (under) {
    const Picture& up = *under;
    const TexelRect& u = up.texels;
    const int x0 = std::max(t.x0, u.x0), x1 = std::min(t.x0 + t.w, u.x0 + u.w);
    const int y0 = std::max(t.y0, u.y0), y1 = std::min(t.y0 + t.h, u.y0 + u.h);
    if (x1 > x0 && y1 > y0) {
      // Rows of a picture count from its top.
      const PixelRect from{x0 - u.x0, (u.y0 + u.h) - y1, x1 - x0, y1 - y0};
      const ScreenRect to{static_cast<float>(x0 - t.x0), static_cast<float>((t.y0 + t.h) - y1), static_cast<float>(x1 - x0),
                          static_cast<float>(y1 - y0)};
      out.drawTarget(up.target, from, to, BlendMode::None, FilterMode::Nearest);
    }
  }
  const float w = static_cast<float>(t.w), h = static_cast<float>(t.h);
  const Vec2 centre{(static_cast<float>(t.x0) + w * 0.5f) / texelsPerUnit, (static_cast<float>(t.y0) + h * 0.5f) / texelsPerUnit};
  const WorldView inside(centre, h * 0.5f / texelsPerUnit, t.w, t.h);
  for (const Member& m : members) m.drawable->drawPlaced(inside, m.place, out);
  out.endTarget();
  return true;
}

bool CachedLayer::composeBand(const std::vector<Member>& members, Picture&& wanted, int bandTexels, Renderer2D& out) const {
  const bool sameAim = next_.texels == wanted.texels && next_.texelsPerUnit == wanted.texelsPerUnit &&
                       next_.where == wanted.where && next_.looks == wanted.looks;
  if (bandRows_ == 0 || !sameAim) {
    bandRows_ = 0;
    std::swap(next_.texels, wanted.texels);
    next_.texelsPerUnit = wanted.texelsPerUnit;
    std::swap(next_.where, wanted.where);
    std::swap(next_.looks, wanted.looks);
  }
  const int rows = std::max(1, bandTexels / std::max(1, next_.texels.w));
  const int last = std::min(next_.texels.h, bandRows_ + rows);
  if (!compose(members, next_, bandRows_, last, out)) {
    forgetNext();
    bandRows_ = 0;
    return false;
  }
  bandRows_ = last;
  return bandRows_ >= next_.texels.h;
}

void CachedLayer::dropBands() const {
  if (bandRows_ > 0) forgetNext();
  bandRows_ = 0;
}

void CachedLayer::forgetNext() const {
  // Only the target is kept: what it holds is no whole picture.
  Picture spare;
  spare.target = std::move(next_.target);
  next_ = std::move(spare);
}

void CachedLayer::drawStraight(const std::vector<Member>& members, const WorldView& view, const Affine& place,
                               Renderer2D& out) const {
  for (const Member& m : members) m.drawable->drawPlaced(view, place.compose(m.place), out);
}

void CachedLayer::drawWorld(const WorldView& view, Renderer2D& out) const {
  if (!node()) return;
  const std::vector<Member> list = members();
  if (list.empty()) return;
  const Affine world = node()->worldTransform();
  Picture wanted;
  wanted.texelsPerUnit = view.pixelsPerUnit() * (restScale_ > 0 ? restScale_ : world.scale.y);
  // Over an underlay whose picture of before stands in, at that picture's resolution: over it,
  // and at a fraction of the texels when the move goes in.
  const CachedLayer* below = underlay_.get();
  if (below && below != this && below->composingInBands()) wanted.texelsPerUnit = below->shown().texelsPerUnit;
  wanted.texels = texelsOf(list, wanted.texelsPerUnit);
  const TexelRect& t = wanted.texels;
  if (t.w <= 0 || t.h <= 0) return;
  if (world.scale.x <= 0 || world.scale.y <= 0) {
    drawStraight(list, view, world, out);
    return;
  }
  if (composeEveryFrame_) {
    // At the resolution of the picture the kept layer shows, the one of before while it stands in.
    fresh_.texelsPerUnit = standingIn_ ? kept_.texelsPerUnit : wanted.texelsPerUnit;
    fresh_.texels = texelsOf(list, fresh_.texelsPerUnit);
    const Over over = !standingIn_ ? Over::shown : kept_.overUnderlay ? Over::shownOrBefore : Over::nothing;
    if (!compose(list, fresh_, 0, fresh_.texels.h, out, over)) return drawStraight(list, view, world, out);
    return drawPicture(fresh_, view, world, out);
  }
  const CachedLayer* under = usableUnderlay(out, wanted.texelsPerUnit);
  wanted.where.add(wanted.texelsPerUnit);
  wanted.where.add(under);
  wanted.where.add(under ? under->compositions_ : 0);
  for (const Member& m : list) {
    wanted.looks.add(m.drawable);
    wanted.looks.add(m.place);
    m.drawable->writeLookKey(wanted.looks);
  }
  const bool held = out.holds(kept_.target);
  standingIn_ = false;
  if (held && kept_.texels == t && kept_.where == wanted.where && kept_.looks == wanted.looks) {
    dropBands();
    return drawPicture(kept_, view, world, out);
  }
  // On the way to a new rest scale with the same looks, the picture of before stands in (over
  // an underlay, while the underlay's picture it was composed over is still there).
  const bool moving = restScale_ > 0 && world.scale.y != restScale_;
  const bool standsIn = !kept_.overUnderlay || underlayPicture(out, kept_.texelsPerUnit, true);
  // A layer over an underlay (a few lines over the picture) waits for the underlay's new texels.
  const bool waits = below && below != this && below->composingInBands();
  if (held && moving && kept_.looks == wanted.looks && standsIn) {
    standingIn_ = true;
    if (waits) return drawPicture(kept_, view, world, out);
    const int band = bandTexels_ > 0 ? bandTexels_ : view.pixelWidth() * view.pixelHeight() / kBandsPerOutput;
    if (composeBand(list, std::move(wanted), band, out)) {
      // The picture of before stays, whole: a layer over this one may still stand in over it,
      // and the next move's picture is composed into its target (moves to and fro go between
      // the same two sizes, and a new picture of this size costs a frame of its own).
      std::swap(kept_, next_);
      bandRows_ = 0;
      standingIn_ = false;
      ++compositions_;
    }
    return drawPicture(kept_, view, world, out);
  }
  dropBands();
  std::swap(kept_.where, wanted.where);
  std::swap(kept_.looks, wanted.looks);
  kept_.texels = t;
  kept_.texelsPerUnit = wanted.texelsPerUnit;
  if (!compose(list, kept_, 0, t.h, out)) {
    kept_.looks.clear();  // nothing kept: composed again at the next draw
    return drawStraight(list, view, world, out);
  }
  ++compositions_;
  drawPicture(kept_, view, world, out);
}

void CachedLayer::drawPicture(const Picture& picture, const WorldView& view, const Affine& world, Renderer2D& out) const {
  const TexelRect& t = picture.texels;
  const float texelsPerUnit = picture.texelsPerUnit;
  // The picture's top-left corner on the output, on a whole pixel; texels of factor f pixels.
  const Vec2 corner = view.worldToScreen({world.offset.x + world.scale.x * static_cast<float>(t.x0) / texelsPerUnit,
                                          world.offset.y + world.scale.y * static_cast<float>(t.y0 + t.h) / texelsPerUnit});
  const float fx = world.scale.x * view.pixelsPerUnit() / texelsPerUnit;
  const float fy = world.scale.y * view.pixelsPerUnit() / texelsPerUnit;
  const float left = std::round(corner.x), top = std::round(corner.y);
  // Only the texels that reach the output are drawn, so that a picture far larger than the
  // output costs what the output shows.
  const Span cols = visibleTexels(left, fx, t.w, view.pixelWidth());
  const Span rows = visibleTexels(top, fy, t.h, view.pixelHeight());
  if (cols.last <= cols.first || rows.last <= rows.first) return;
  const PixelRect source{cols.first, rows.first, cols.last - cols.first, rows.last - rows.first};
  const ScreenRect dest{left + static_cast<float>(cols.first) * fx, top + static_cast<float>(rows.first) * fy,
                        static_cast<float>(source.w) * fx, static_cast<float>(source.h) * fy};
  out.drawTarget(picture.target, source, dest, BlendMode::Alpha, FilterMode::Linear);
}

void CachedLayer::drawPlaced(const WorldView& view, const Affine& place, Renderer2D& out) const {
  drawStraight(members(), view, place, out);
}

bool CachedLayer::placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const {
  bool any = false;
  for (const Member& m : members()) {
    Vec2 ll, sz;
    if (!m.drawable->placedBounds(place.compose(m.place), ll, sz)) continue;
    if (!any) {
      lowerLeft = ll, size = sz;
    } else {
      const float x0 = std::min(lowerLeft.x, ll.x), y0 = std::min(lowerLeft.y, ll.y);
      const float x1 = std::max(lowerLeft.x + size.x, ll.x + sz.x), y1 = std::max(lowerLeft.y + size.y, ll.y + sz.y);
      lowerLeft = {x0, y0}, size = {x1 - x0, y1 - y0};
    }
    any = true;
  }
  return any;
}

void CachedLayer::writeLookKey(DrawKey& key) const {
  for (const Member& m : members()) {
    key.add(m.drawable);
    key.add(m.place);
    m.drawable->writeLookKey(key);
  }
}

}  // namespace engine
