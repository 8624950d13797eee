/*
 * Maps the pointer's x to a value from 0 to 1 and shows it through the anchors of the fill and
 * handle. Presses and drags run through setFromPointer into setValue, so they clamp and notify
 * just as a change made in code does. The visuals are derived from value_ alone.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::setValue(float v) {
  const float old = value_;
  setValueWithoutNotify(v);
  // Compares after clamping: at 1, setValue(1.5) stores 1 again and notifies nobody.
  if (value_ != old) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
  value_ = std::clamp(v, 0.0f, 1.0f);
  updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
  fill_ = r;
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
  handle_ = r;
  updateVisuals();
}

void Slider::onPointerDown(const PointerEvent& e) {
  Selectable::onPointerDown(e);
  setFromPointer(e);
}

void Slider::onDrag(const PointerEvent& e) { setFromPointer(e); }

void Slider::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  fill_ = map.mapAs(fill_.get());
  handle_ = map.mapAs(handle_.get());
}

void Slider::setFromPointer(const PointerEvent& e) {
  RectTransform* a = area();
  if (!interactable() || !a || !e.canvas) return;
  const auto local = e.canvas->screenToLocal(*a, e.position);
  const Rect r = a->rect();
  if (!local || r.w <= 0) return;
  // With r.x = -100 and r.w = 200, a local x of 50 gives 0.75. Positions beyond the edges are
  // clamped by setValue.
  setValue((local->x - r.x) / r.w);
}

// Measures against the parent because the fill's own width changes with the value.
RectTransform* Slider::area() const {
  if (RectTransform* f = fill_.get())
    if (RectTransform* p = f->parentRect()) return p;
  if (RectTransform* h = handle_.get())
    if (RectTransform* p = h->parentRect()) return p;
  return node() ? node()->getComponent<RectTransform>() : nullptr;
}

void Slider::updateVisuals() {
  if (RectTransform* f = fill_.get()) f->setAnchors({0, f->anchorMin().y}, {value_, f->anchorMax().y});
  if (RectTransform* h = handle_.get()) h->setAnchors({value_, h->anchorMin().y}, {value_, h->anchorMax().y});
}

}  // namespace engine
