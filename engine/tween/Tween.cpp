// The timing rules shared by every tween: delay, loops, leftover time, kill.
#include "engine/tween/Tween.h"

#include "engine/platform/Log.h"

namespace engine {

Tween& Tween::setDelay(float seconds) {
  delay_ = delayLeft_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::setLoops(int loops) {
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  return *this;
}

Tween& Tween::setRealTime(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

void Tween::kill() { ended_ = true; }

void Tween::end(bool completed) {
  // Set first, so the callback already finds this tween inactive.
  ended_ = true;
  if (completed && onComplete_) {
    auto callback = std::move(onComplete_);
    callback();
  }
}

void Tween::rewind() {
  delayLeft_ = delay_;
  loopsDone_ = 0;
  begun_ = false;
  ended_ = false;
  loopTime_ = 0;
}

float Tween::advance(float dt) {
  if (ended_) return dt;
  if (!targetsAlive()) {
    // Ends without going through end(true), so onComplete does not run for a lost target.
    ended_ = true;
    return dt;
  }
  if (delayLeft_ > 0) {
    if (dt < delayLeft_ - kEndSlack) {
      delayLeft_ -= dt;
      return 0;
    }
    dt = dt > delayLeft_ ? dt - delayLeft_ : 0;
    delayLeft_ = 0;
  }
  // Reached only when the delay is over, so a tweener captures its start value then, not when it
  // was made.
  if (!begun_) {
    begun_ = true;
    loopTime_ = 0;
    beginLoop(true);
  }
  // Each turn plays one loop with the time the last one left: three loops of 0.5 s given 1.2 s
  // finish two and enter the third with 0.2.
  for (;;) {
    bool loopDone = false;
    float left = playLoop(dt, loopDone);
    if (ended_) return 0;  // killed by one of its own callbacks
    loopTime_ += dt - left;
    dt = left;
    if (!loopDone) return 0;
    ++loopsDone_;
    if (loops_ != -1 && loopsDone_ >= loops_) {
      end(true);
      return dt;
    }
    // Such a loop hands back all of dt, so an endless tween would spin here forever.
    if (loops_ == -1 && loopTime_ <= 0) {
      Log::error("tween: an endless loop that takes no time was ended after one loop; give it a duration");
      end(false);
      return dt;
    }
    loopTime_ = 0;
    beginLoop(false);
  }
}

}  // namespace engine
