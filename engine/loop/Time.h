#pragma once
// Time: the game clock as the current frame sees it. The loop writes it; everyone else
// reads. All values are seconds unless named otherwise.
//   time          scaled game time at the start of this frame; during a fixed step, the
//                 time of that step (fixedTime)
//   deltaTime     scaled frame time of this frame; during a fixed step, fixedDeltaTime
//   fixedTime     scaled time of the latest fixed step
//   realtimeSinceStartup  real time since the loop began, unaffected by the time scale
//   frameCount    frames begun so far (1 during the first frame)
// The time scale multiplies real frame time into game time (default 1; 0 freezes game
// time, real-time waits still run).
#include <cstdint>

namespace engine {

namespace detail {
// Accumulated in double so that long sessions do not drift between fixed steps and frames.
struct TimeState {
  double time = 0, fixedTime = 0, realtime = 0;
  float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;
};
}  // namespace detail

class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;

  static float time() { return static_cast<float>(state_.inFixedStep ? state_.fixedTime : state_.time); }
  static float deltaTime() { return state_.inFixedStep ? fixedDeltaTime : state_.deltaTime; }
  static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
  static float fixedTime() { return static_cast<float>(state_.fixedTime); }
  static float realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
  static std::int64_t frameCount() { return state_.frameCount; }
  static bool inFixedStep() { return state_.inFixedStep; }

  static float timeScale() { return state_.timeScale; }
  // Negative scales are refused (kept at the old value).
  static void setTimeScale(float scale) {
    if (scale >= 0) state_.timeScale = scale;
  }

  // Frames per second the runner aims for; 0 or less: as fast as the display allows.
  static int targetFrameRate() { return state_.targetFrameRate; }
  static void setTargetFrameRate(int fps) { state_.targetFrameRate = fps; }

 private:
  friend class Loop;
  friend class Routines;
  friend class Tweens;
  using State = detail::TimeState;
  static inline State state_;
};

}  // namespace engine
