/*
 * Folds the interactable and pressed flags into one tint for the target graphic, worked out afresh
 * after each change of flag or target.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  // Drops a press still held, so enabling the widget again shows normal, not pressed.
  if (!on) pressed_ = false;
  applyTint();
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return node() ? node()->getComponent<Graphic>() : nullptr;
}

void Selectable::setTargetGraphic(Graphic* g) {
  target_ = g;
  applyTint();
}

void Selectable::onPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  applyTint();
}

void Selectable::onPointerUp(const PointerEvent&) {
  pressed_ = false;
  applyTint();
}

void Selectable::onCloned(const CloneMap& map) { target_ = map.mapAs(target_.get()); }

void Selectable::applyTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  // Disabled is tested first and so wins over pressed.
  g->setTransitionTint(!interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace engine
