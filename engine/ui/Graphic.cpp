/*
 * Combines the base colour and the tint on each read, leaving both stored values intact, and looks
 * up the RectTransform afresh every time.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color Graphic::drawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return node() ? node()->getComponent<RectTransform>() : nullptr; }

}  // namespace engine
