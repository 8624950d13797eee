#pragma once
// Tween: something that plays over time and may loop: a Tweener (one value from its start
// to an end value) or a Sequence (tweeners, intervals and callbacks one after another).
// Tweens are made by Tweens (the runner), which owns and advances them; hold a TweenHandle
// across frames, since the runner frees a tween once it has completed or been killed.
//
// Rules every tween follows:
//   - An optional delay comes first, once (not repeated by loops).
//   - advance(dt) consumes time and returns what it did not need, so one long frame can
//     finish a tween (or one part of a sequence) and go on into the next.
//   - Loops restart from the beginning: the values jump back to where the first loop
//     started them. setLoops(-1) loops without end; an endless tween whose loop takes no
//     time is ended after one loop with an error log (it could never make progress).
//   - A part of a tween (its delay, a tweener, an interval) counts as played once less than
//     kEndSlack seconds of it remain, so float rounding of frame times cannot leave a
//     tween one frame short.
//   - kill() ends a tween where it stands: no more values are written, no callbacks run.
//   - When the node a tween writes to is destroyed, the tween ends the same quiet way.
#include <functional>
#include <memory>

namespace engine {

class Sequence;
class Tweens;

inline constexpr float kEndSlack = 1e-6f;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- settings (before the tween starts playing) ---
  Tween& setDelay(float seconds);
  // Loops of the whole tween: 1 (default), n, or -1 for no end.
  Tween& setLoops(int loops);
  // Advance with real time, ignoring the time scale (top-level tweens only).
  Tween& setRealTime(bool realTime);
  // Runs when the last loop ends (never after kill or a lost target).
  Tween& onComplete(std::function<void()> callback);

  // --- control ---
  void kill();
  // Neither completed nor killed.
  bool isActive() const { return !ended_; }
  bool isRealTime() const { return realTime_; }
  bool isNested() const { return parent_ != nullptr; }

  // Plays `dt` seconds; returns the part of dt left over once the tween has ended.
  float advance(float dt);

 protected:
  Tween() = default;
  // First loop (`first`) or a restart: get ready to play the loop from its beginning.
  virtual void beginLoop(bool first) = 0;
  // Plays up to dt seconds of the current loop; sets `loopDone` and returns the leftover
  // when the loop reached its end.
  virtual float playLoop(float dt, bool& loopDone) = 0;
  // Back to the state before it first played (for a sequence that restarts); writes the
  // captured start values again.
  virtual void rewind();
  // False once a node the tween writes to has gone.
  virtual bool targetsAlive() const { return true; }

 private:
  friend class Sequence;
  friend class Tweens;
  void end(bool completed);

  float delay_ = 0, delayLeft_ = 0;
  int loops_ = 1, loopsDone_ = 0;
  bool realTime_ = false, begun_ = false, ended_ = false;
  std::function<void()> onComplete_;
  Sequence* parent_ = nullptr;
  long long createdFrame_ = 0;
  float loopTime_ = 0;  // time consumed by the current loop
};

// A weak reference to a tween: empty once the tween has ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : tween_(tween.weak_from_this()) {}
  bool isActive() const {
    auto t = tween_.lock();
    return t && t->isActive();
  }
  void kill() {
    if (auto t = tween_.lock()) t->kill();
  }

 private:
  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
