/*
 * Scrolls the content vertically by changing its anchored y. Drag and wheel first move it freely,
 * then keepContentInRange() pulls it back if it passed an end. Normalized position 1 shows the top
 * of the content and 0 the bottom. onDrag() measures from values stored by onBeginDrag(), so that
 * call must come first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return node() ? node()->getComponent<RectTransform>() : nullptr;
}

Rect ScrollRect::contentInViewport() const {
  RectTransform* c = content_.get();
  if (!c || !c->node()) return {};
  c->syncPlacement();
  // This position is in the space of the content's parent, so comparing the result with the
  // viewport's rect presupposes that the viewport is that parent.
  const Vec3 at = c->node()->localPosition();
  const Rect r = c->rect();
  return {at.x + r.x, at.y + r.y, r.w, r.h};
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* v = viewport();
  if (!v || !content_) return 1;
  const Rect view = v->rect();
  const Rect c = contentInViewport();
  const float range = c.h - view.h;
  if (range <= 0) return 1;
  // With a view from y -100 to 100 and content 500 high, range is 300; content bottom at -400
  // gives 1, at -100 gives 0.
  return (view.y - c.y) / range;
}

void ScrollRect::setVerticalNormalizedPosition(float position) {
  RectTransform* v = viewport();
  RectTransform* content = content_.get();
  if (!v || !content) return;
  const Rect view = v->rect();
  const Rect c = contentInViewport();
  const float range = c.h - view.h;
  // Content no taller than the view is aligned to the view's top edge, whatever position was asked
  // for.
  const float bottom = range > 0 ? view.y - std::clamp(position, 0.0f, 1.0f) * range : view.y + view.h - c.h;
  const Vec2 p = content->anchoredPosition();
  // Shifting by the difference works for any anchors and pivot of the content.
  content->setAnchoredPosition({p.x, p.y + (bottom - c.y)});
}

void ScrollRect::onBeginDrag(const PointerEvent& e) {
  RectTransform* v = viewport();
  if (!content_ || !v || !e.canvas) return;
  dragStartContent_ = content_->anchoredPosition();
  // The content follows the pointer from where the press began, not from where the drag
  // threshold was crossed.
  const auto local = e.canvas->screenToLocal(*v, e.pressPosition);
  dragStartPointerY_ = local ? local->y : 0;
}

void ScrollRect::onDrag(const PointerEvent& e) {
  RectTransform* v = viewport();
  if (!content_ || !v || !e.canvas) return;
  const auto local = e.canvas->screenToLocal(*v, e.position);
  if (!local) return;
  // Measured from the drag's start, so content stopped at an end stays there until the pointer has
  // come back over the overshoot.
  content_->setAnchoredPosition({dragStartContent_.x, dragStartContent_.y + (local->y - dragStartPointerY_)});
  keepContentInRange();
}

void ScrollRect::onScroll(const PointerEvent& e) {
  if (!content_ || !viewport() || e.scroll.y == 0) return;
  const Vec2 p = content_->anchoredPosition();
  content_->setAnchoredPosition({p.x, p.y - e.scroll.y * kWheelStep});
  keepContentInRange();
}

void ScrollRect::keepContentInRange() {
  RectTransform* v = viewport();
  if (!v) return;
  const float range = contentInViewport().h - v->rect().h;
  const float n = verticalNormalizedPosition();
  // An n of 1.2 is passed on as it is; the setter clamps it to 1.
  if (range <= 0 || n < 0 || n > 1) setVerticalNormalizedPosition(n);
}

void ScrollRect::onCloned(const CloneMap& map) {
  content_ = map.mapAs(content_.get());
  viewport_ = map.mapAs(viewport_.get());
}

}  // namespace engine
