// Tweener: start-value capture and eased writes.
#include "engine/tween/Tweener.h"

namespace engine {

void Tweener::beginLoop(bool first) {
  elapsed_ = 0;
  if (!captured_) {
    capture();
    captured_ = true;
  } else if (!first) {
    write(0);  // a restart jumps back to the captured start
  }
}

float Tweener::playLoop(float dt, bool& loopDone) {
  if (!targetsAlive()) {
    loopDone = true;
    return dt;
  }
  // A negative duration plays as zero: it must not hand on more time than it was given.
  const float remaining = duration_ > elapsed_ ? duration_ - elapsed_ : 0;
  if (duration_ <= 0 || dt >= remaining - kEndSlack) {
    elapsed_ = duration_ > 0 ? duration_ : 0;
    write(1);
    loopDone = true;
    return dt > remaining ? dt - remaining : 0;
  }
  elapsed_ += dt;
  write(evaluate(ease_, elapsed_ / duration_));
  return 0;
}

void Tweener::rewind() {
  Tween::rewind();
  elapsed_ = 0;
  if (captured_ && targetsAlive()) write(0);
}

}  // namespace engine
