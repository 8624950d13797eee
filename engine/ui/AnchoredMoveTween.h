#pragma once
// The anchored-move tween: moves a RectTransform's anchored position to `to` over `duration`
// seconds, on the engine's generic value tween (so delay, ease, sequences and kill work as for
// any tween). The start value is read when the tween starts (after its delay); the tween is
// bound to the rectangle's node and ends quietly when that node is destroyed.
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tweener& anchoredMoveTween(Tweens& tweens, RectTransform& rect, Vec2 to, float duration);

}  // namespace engine
