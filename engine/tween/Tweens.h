#pragma once
// Tweens: the runner that makes, owns and advances every tween of a loop. Tweens advance
// in creation order, so of two tweens on the same value the one made last writes last.
// The loop advances them after the routines (see Loop); game-time tweens with the scaled
// frame time, real-time ones with the real frame time. A tween made during a frame first
// advances in the next frame, so its time counts from the frame it was made in, as for a
// routine's waitSeconds.
//
// References returned by the factories stay valid until the tween ends; keep a TweenHandle
// for later. engine/tween knows nodes (to read and write their placement) but nothing of
// drawing or UI: UI values (an anchored position, a fill) go through to().
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens {
 public:
  Tweens() = default;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The runner of the current loop (Loop::current()); the loop must exist.
  static Tweens& current();

  // --- factories ---
  // Local scale / local position of `node` to `to` over `duration` seconds.
  Tweener& scale(Node& node, Vec3 to, float duration);
  Tweener& localMove(Node& node, Vec3 to, float duration);
  // Any float, Vec2 or Vec3 value, read and written through get / set, bound to `owner`.
  template <class V>
  Tweener& to(Node& owner, std::function<V()> get, std::function<void(const V&)> set, V to, float duration) {
    return adopt(std::make_shared<ValueTweener<V>>(owner, std::move(get), std::move(set), to, duration));
  }
  Sequence& sequence();
  // Calls `callback` once after `delay` seconds of game time (or of real time).
  Tween& delayedCall(float delay, std::function<void()> callback, bool realTime = false);

  // --- running ---
  void step(float scaledDt, float realDt);
  void killAll();
  // Tweens not yet ended and not nested in a sequence.
  int count() const;

 private:
  friend class Sequence;
  template <class T>
  T& adopt(std::shared_ptr<T> tween) {
    T& ref = *tween;
    add(std::move(tween));
    return ref;
  }
  void add(std::shared_ptr<Tween> tween);
  std::shared_ptr<Tween> take(Tween& tween);

  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
