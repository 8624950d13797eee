/*
 * Keeps layout_ and the node's local x and y in agreement in both directions. adoptNodePosition()
 * takes in a node position that differs from syncedLocal_; writeNodePosition() places the node
 * from the layout and records what it wrote. Setters that change only part of the layout adopt
 * first and write last, so a move made from outside is not lost. Sizes are worked out from the
 * parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

void RectTransform::awake() { adoptNodePosition(); }

Vec2 RectTransform::anchoredPosition() const {
  adoptNodePosition();
  return layout_.anchoredPosition;
}

void RectTransform::setAnchorMin(Vec2 v) { setAnchors(v, layout_.anchorMax); }
void RectTransform::setAnchorMax(Vec2 v) { setAnchors(layout_.anchorMin, v); }

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  adoptNodePosition();
  layout_.anchorMin = min;
  layout_.anchorMax = max;
  writeNodePosition();
}

void RectTransform::setPivot(Vec2 v) {
  adoptNodePosition();
  layout_.pivot = v;
  writeNodePosition();
}

void RectTransform::setSizeDelta(Vec2 v) {
  adoptNodePosition();
  layout_.sizeDelta = v;
  writeNodePosition();
}

void RectTransform::setAnchoredPosition(Vec2 v) {
  // No adopt first: the anchored position is replaced outright, so an outside move would be
  // overwritten anyway.
  layout_.anchoredPosition = v;
  writeNodePosition();
}

Vec2 RectTransform::offsetMin() const {
  adoptNodePosition();
  return layout_.offsetMin();
}

Vec2 RectTransform::offsetMax() const {
  adoptNodePosition();
  return layout_.offsetMax();
}

void RectTransform::setOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  layout_.setOffsets(lowerLeft, upperRight);
  writeNodePosition();
}

Vec2 RectTransform::size() const { return layout_.size(parentSize()); }

void RectTransform::setSize(Vec2 size) {
  adoptNodePosition();
  layout_.setSize(size, parentSize());
  writeNodePosition();
}

void RectTransform::setWidth(float width) { setSize({width, size().y}); }
void RectTransform::setHeight(float height) { setSize({size().x, height}); }

Rect RectTransform::rect() const { return layout_.localRect(parentSize()); }

RectTransform* RectTransform::parentRect() const {
  Node* n = node();
  Node* p = n ? n->parent() : nullptr;
  return p ? p->getComponent<RectTransform>() : nullptr;
}

void RectTransform::syncPlacement() const {
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  // Adopting alone is not enough. After a parent is resized the node still stands at syncedLocal_,
  // so the adopt returns early and it is the write that moves the node to its new place.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    (*it)->adoptNodePosition();
    (*it)->writeNodePosition();
  }
}

Rect RectTransform::worldRect() const {
  syncPlacement();
  if (!node()) return rect();
  const Affine world = node()->worldTransform();
  const Rect r = rect();
  const Vec3 a = world.apply({r.x, r.y, 0});
  const Vec3 b = world.apply({r.x + r.w, r.y + r.h, 0});
  // A negative scale swaps the corners; min and abs still give the lower-left corner and a
  // positive extent.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::parentSize() const {
  const Rect r = parentLocalRect();
  return {r.w, r.h};
}

Rect RectTransform::parentLocalRect() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

void RectTransform::adoptNodePosition() const {
  Node* n = node();
  if (!n) return;
  const Vec2 local = n->localPosition().xy();
  // An unmoved node must keep its anchoredPosition. Recomputing it against a parent resized in the
  // meantime would cancel the anchoring.
  if (synced_ && local == syncedLocal_) return;
  // The layout wins just once: the write sets synced_, and later outside moves are adopted.
  if (!synced_ && layoutFirst_) {
    writeNodePosition();
    return;
  }
  layout_.setPivotPosition(local, parentLocalRect());
  syncedLocal_ = local;
  synced_ = true;
}

void RectTransform::writeNodePosition() const {
  // Done before the node check, so a layout changed without a node is marked too.
  SceneChanges::assign(markedLayout_, layout_);
  Node* n = node();
  if (!n) {
    layoutFirst_ = true;
    return;
  }
  const Vec2 p = layout_.pivotPosition(parentLocalRect());
  Vec3 local = n->localPosition();
  local.x = p.x;
  local.y = p.y;
  n->setLocalPosition(local);
  // Has to equal what the node now holds, since adoptNodePosition() compares exactly and takes a
  // difference for an outside move.
  syncedLocal_ = p;
  synced_ = true;
}

}  // namespace engine
