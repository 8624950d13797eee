#pragma once
// TweenGroup: a set of tweens that one owner can stop together (a board's pending delayed
// steps, the moves of one camera). It holds weak handles only: a tween that ends on its own
// simply drops out. killAll() stops every tween of the group that is still running, without
// completing it and without running its callbacks.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class TweenGroup {
 public:
  // Adds the tween to the group and returns it, so a factory call can be wrapped in place.
  template <class T>
  T& add(T& tween) {
    prune();
    handles_.emplace_back(tween);
    return tween;
  }
  void killAll();
  // Tweens of the group that are still running.
  int activeCount() const;

 private:
  void prune();
  std::vector<TweenHandle> handles_;
};

}  // namespace engine
