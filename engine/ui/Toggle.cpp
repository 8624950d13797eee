/*
 * Keeps the on/off flag and the checkmark node's active state in step, with clicks taking the same
 * notifying path as setIsOn.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  setIsOnWithoutNotify(on);
  // The flag and checkmark are already updated here, so listeners that read them see the new
  // state.
  onValueChanged.invoke(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn_ = on;
  showCheckmark();
}

void Toggle::setCheckmark(Node* n) {
  checkmark_ = n;
  showCheckmark();
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (!interactable() || !node() || !node()->activeInHierarchy()) return;
  setIsOn(!isOn_);
}

void Toggle::onCloned(const CloneMap& map) {
  Selectable::onCloned(map);
  checkmark_ = map.map(checkmark_.get());
}

void Toggle::showCheckmark() {
  if (Node* n = checkmark_.get()) n->setActive(isOn_);
}

}  // namespace engine
