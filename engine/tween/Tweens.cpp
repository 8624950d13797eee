// The tween runner: creation order, frame of creation, pruning.
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"

namespace engine {

Tweens& Tweens::current() { return Loop::current()->tweens(); }

void Tweens::add(std::shared_ptr<Tween> tween) {
  tween->createdFrame_ = Time::frameCount();
  tweens_.push_back(std::move(tween));
}

Tweener& Tweens::scale(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  // `this->` is needed because the parameter `to` hides the factory of that name. The lambdas hold
  // a bare pointer, so the tweener is bound to the same node, whose handle tells when it has gone.
  return this->to<Vec3>(
      node, [n] { return n->localScale(); }, [n](const Vec3& v) { n->setLocalScale(v); }, to, duration);
}

Tweener& Tweens::localMove(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  return this->to<Vec3>(
      node, [n] { return n->localPosition(); }, [n](const Vec3& v) { n->setLocalPosition(v); }, to, duration);
}

// The constructor is private and Tweens is a friend, so make_shared could not call it.
Sequence& Tweens::sequence() { return adopt(std::shared_ptr<Sequence>(new Sequence())); }

// A sequence of one callback behind a delay. It has no target node to watch, so a caller whose
// callback uses an object must kill the call before that object goes.
Tween& Tweens::delayedCall(float delay, std::function<void()> callback, bool realTime) {
  Sequence& s = sequence();
  s.appendCallback(std::move(callback));
  s.setDelay(delay);
  s.setRealTime(realTime);
  return s;
}

void Tweens::step(float scaledDt, float realDt) {
  const long long frame = Time::frameCount();
  // A snapshot: tweens made by callbacks during the step wait for the next frame.
  const std::vector<std::shared_ptr<Tween>> batch = tweens_;
  for (const auto& t : batch) {
    // The frame check holds back tweens made earlier in this frame, which the snapshot does
    // include. Nested ones are advanced by their sequence.
    if (t->isNested() || !t->isActive() || t->createdFrame_ == frame) continue;
    SceneChanges::mark();  // a running tween or delayed call keeps the screen drawn
    t->advance(t->isRealTime() ? realDt : scaledDt);
  }
  // Dropping a nested tween here does not free it: its sequence still owns it.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->isNested() || !t->isActive(); });
}

void Tweens::killAll() {
  for (const auto& t : tweens_) t->kill();
}

// Ended and nested tweens stay in the list until the next step, so they are filtered out here.
int Tweens::count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& t) { return !t->isNested() && t->isActive(); }));
}

}  // namespace engine
