/*
 * Turns a routed click into onClick, unless the button is not interactable or its node is
 * inactive.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
  if (!interactable() || !node() || !node()->activeInHierarchy()) return;
  onClick.invoke();
}

}  // namespace engine
