// Scripted frames and pointer for tests.
#include "engine/loop/TestDriver.h"

#include "engine/loop/Time.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace engine {

// Plays the window runner's part: pointer calls gather in pointer_, and each step takes them as
// one snapshot and runs the loop with it. Actions made between two steps share a frame, so a press
// and a release there give both edges and no held.
TestDriver::TestDriver(int screenWidth, int screenHeight) {
  Screen::setSize(screenWidth, screenHeight);
  Platform::setKind(PlatformKind::Desktop);
  Platform::clearQuitRequest();
}

void TestDriver::step(float realDt) { loop_.runFrame(realDt, pointer_.takeFrame()); }

void TestDriver::step(float scaledDt, float realDt) { loop_.runFrame(scaledDt, realDt, pointer_.takeFrame()); }

void TestDriver::steps(int frames, float realDt) {
  for (int i = 0; i < frames; ++i) step(realDt);
}

int TestDriver::runFor(float seconds, float realDt) {
  // Real time would never reach the end with such a frame time, and the loop below would not stop.
  if (realDt <= 0) return 0;
  const double end = Time::realtimeSinceStartup() + static_cast<double>(seconds);
  int frames = 0;
  // From time 0 with frames of 0.02, asking for 0.05 seconds runs 3 frames, as 0.04 is still
  // short.
  while (Time::realtimeSinceStartup() < end) {
    step(realDt);
    ++frames;
  }
  return frames;
}

void TestDriver::moveTo(Vec2 position) { pointer_.mouseMoved(position); }
void TestDriver::press(Vec2 position) { pointer_.mousePressed(position); }
void TestDriver::press() { pointer_.mousePressed(pointer_.pending().position); }
void TestDriver::release() { pointer_.mouseReleased(pointer_.pending().position); }
void TestDriver::typeText(std::string_view utf8) { pointer_.textTyped(utf8); }
void TestDriver::scroll(float notches) { pointer_.wheelScrolled({0, notches}); }

}  // namespace engine
