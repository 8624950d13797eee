#pragma once
// TestDriver: a whole frame loop without a window, for tests and headless tools. It owns
// a Loop (and so the live scene), sets the screen size, and steps frames with the frame
// times the test chooses. Pointer actions go through the same PointerTracker the window
// runner uses and show in the snapshot of the next step:
//
//   TestDriver d;
//   d.press({100, 200});   // next step: down + held
//   d.step();              // held
//   d.release();           // next step: up
//   d.step();
//
// Nothing here sleeps or reads a clock.
#include <string_view>

#include "engine/input/PointerTracker.h"
#include "engine/loop/Loop.h"

namespace engine {

class TestDriver {
 public:
  // Resets the platform kind to Desktop and the quit flag; sets the screen size.
  explicit TestDriver(int screenWidth = 1080, int screenHeight = 1920);

  Loop& loop() { return loop_; }
  Scene& scene() { return loop_.scene(); }
  Tweens& tweens() { return loop_.tweens(); }

  // --- frames ---
  // One frame of `realDt` seconds (game time: realDt × time scale).
  void step(float realDt = 0.02f);
  // One frame with both times chosen.
  void step(float scaledDt, float realDt);
  void steps(int frames, float realDt = 0.02f);
  // Frames of `realDt` until at least `seconds` of real time have passed; returns the count.
  int runFor(float seconds, float realDt = 0.02f);

  // --- pointer (screen pixels, top-left origin, y down) ---
  void moveTo(Vec2 position);
  void press(Vec2 position);
  void press();  // at the current position
  void release();
  // Typed text; "\b" and "\n" are the Backspace and Enter keys.
  void typeText(std::string_view utf8);
  // Mouse wheel notches at the current position (y > 0: away from the user).
  void scroll(float notches);
  PointerTracker& pointer() { return pointer_; }

 private:
  Loop loop_;
  PointerTracker pointer_;
};

}  // namespace engine
