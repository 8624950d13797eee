/*
 * Hands the generic value tween a getter and a setter for the anchored position; both capture the
 * same handle by value and test it before use.
 */
#include "engine/ui/AnchoredMoveTween.h"

namespace engine {

Tweener& anchoredMoveTween(Tweens& tweens, RectTransform& rect, Vec2 to, float duration) {
  Handle<RectTransform> target(&rect);
  return tweens.to<Vec2>(
      *rect.node(), [target] { return target ? target->anchoredPosition() : Vec2{}; },
      [target](const Vec2& v) {
        if (target) target->setAnchoredPosition(v);
      },
      to, duration);
}

}  // namespace engine
