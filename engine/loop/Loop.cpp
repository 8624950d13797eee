// The frame order documented in Loop.h.
#include "engine/loop/Loop.h"

#include "engine/input/Input.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {
// Runs a frame by writing the clock and the input first, then passing control to the scene,
// routines and tweens, which read them. Loops are chained through previous_, so destroying the
// current one makes the loop before it current again.
Loop* currentLoop = nullptr;
}

Loop::Loop() : previous_(currentLoop) {
  currentLoop = this;
  Time::state_ = Time::State{};
  Input::install({});
}

Loop::~Loop() {
  if (currentLoop == this) currentLoop = previous_;
}

Loop* Loop::current() { return currentLoop; }

void Loop::runFrame(float realDt, InputSnapshot input) {
  runFrame(realDt * Time::timeScale(), realDt, std::move(input));
}

void Loop::runFrame(float scaledDt, float realDt, InputSnapshot input) {
  Time::State& t = Time::state_;
  t.frameCount += 1;
  t.deltaTime = scaledDt;
  t.unscaledDeltaTime = realDt;
  t.time += scaledDt;
  t.realtime += realDt;
  Input::install(std::move(input));

  scene_.deliverMessages();
  runFixedSteps();
  scene_.runStarts();
  scene_.runUpdate(scaledDt);
  routines_.resumeDue();
  tweens_.step(scaledDt, realDt);
  scene_.flushDestroyed();
}

void Loop::runFixedSteps() {
  Time::State& t = Time::state_;
  const double step = Time::fixedDeltaTime;
  fixedStepsLastFrame_ = 0;
  // Catches up on game time: with fixedTime 0.04 and time 0.09, steps run at 0.06 and 0.08, and
  // the 0.01 left over stays for a later frame.
  while (t.fixedTime + step <= t.time) {
    t.fixedTime += step;
    t.inFixedStep = true;
    scene_.runStarts();
    scene_.runFixedUpdate(Time::fixedDeltaTime);
    t.inFixedStep = false;
    ++fixedStepsLastFrame_;
  }
}

}  // namespace engine
