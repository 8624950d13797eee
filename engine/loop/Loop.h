#pragma once
// Loop: runs one frame at a time over the live scene. It owns the scene, the routine
// scheduler and the tween runner, and writes Time and Input. It never reads a clock or
// polls the window itself: the window runner (or the test driver) hands it each frame's
// time and input snapshot.
//
// Order of one frame (runFrame):
//   1. Time advances: frameCount + 1, time += scaled dt, realtimeSinceStartup += real dt.
//      Input::current() becomes this frame's snapshot, for every step below.
//   2. Posted scene messages are delivered (answers from the Android side).
//   3. Fixed steps: while fixedTime + 0.02 <= time, fixedTime += 0.02 and then
//      starts pending -> fixedUpdate of every component (Time::time() = fixedTime,
//      Time::deltaTime() = 0.02 during the step). A short frame may run none.
//   4. Update: starts pending -> update(dt) of every component.
//   5. Routines due are resumed.
//   6. Tweens and delayed calls advance (scaled dt; real dt for real-time ones).
//   7. Destroys asked for during the frame are carried out.
// Work created during a pass (a routine's wait, a tween, a component's start) first runs
// in a later pass: see Routines, Tweens and Component.
//
// Only one loop is current at a time (the last constructed); constructing one resets
// Time and Input.
#include "engine/input/InputSnapshot.h"
#include "engine/loop/Routines.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Loop {
 public:
  Loop();
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // The loop most recently constructed and still alive, or nullptr.
  static Loop* current();

  Scene& scene() { return scene_; }
  Routines& routines() { return routines_; }
  Tweens& tweens() { return tweens_; }

  // One frame of `realDt` seconds; game time advances by realDt × Time::timeScale().
  void runFrame(float realDt, InputSnapshot input = {});
  // One frame with both times chosen by the caller (tests).
  void runFrame(float scaledDt, float realDt, InputSnapshot input);
  // The app went to the background (true) or came back (false): every woken component
  // hears it at once.
  void applicationPause(bool paused) { scene_.applicationPause(paused); }

  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

 private:
  void runFixedSteps();

  // Members are destroyed in reverse: tweens and routines go before the scene they point into.
  Scene scene_;
  Routines routines_;
  Tweens tweens_;
  Loop* previous_;
  int fixedStepsLastFrame_ = 0;
};

}  // namespace engine
