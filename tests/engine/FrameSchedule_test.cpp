/*
 * Drives the schedule with a simulated clock, adding each frame's work and then the sleep it asks
 * for.
 */
#include "engine/app/FrameSchedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Frames of a chosen length at 60 per second: the sleeps asked for, in whole milliseconds.
std::vector<int> sleepsFor(const std::vector<double>& frameWork) {
  FrameSchedule schedule(60);
  double now = 100.0;
  schedule.start(now);
  std::vector<int> sleeps;
  for (double work : frameWork) {
    now += work;
    const int ms = schedule.millisecondsToNextFrame(now);
    sleeps.push_back(ms);
    now += ms / 1000.0;
  }
  return sleeps;
}

TEST(FrameSchedule, SleepsTheRestOfEachFrameOnASteadyBeat) {
  struct Case {
    const char* what;
    std::vector<double> work;
    std::vector<int> sleeps;
  };
  // In the late case 20 ms of work gives no sleep, and 2 ms more leaves 11.33 to the beat at
  // 33.33; after 500 ms the beat restarts, so 16.67 minus 2 gives 15.
  const Case cases[] = {
      {"idle frames sleep the whole frame", {0, 0, 0}, {17, 16, 17}},
      {"busy frames sleep what is left", {0.005, 0.010, 0.017}, {12, 6, 0}},
      {"a present that waited for vsync sleeps not at all", {0.0168, 0.0166, 0.0167}, {0, 0, 0}},
      {"a late frame is made up by the next", {0.020, 0.002}, {0, 11}},
      {"a stall starts a new beat instead of rushing", {0.5, 0.002}, {0, 15}},
  };
  for (const Case& c : cases) EXPECT_EQ(sleepsFor(c.work), c.sleeps) << c.what;
}

TEST(FrameSchedule, KeepsSixtyFramesASecondDespiteWholeMillisecondSleeps) {
  FrameSchedule schedule(60);
  double now = 0;
  schedule.start(now);
  int frames = 0;
  while (now < 10.0) {
    now += 0.003;  // the frame's work
    // Rounding 13.67 up to 14 each time would make 17 ms frames, about 588 in ten seconds, so the
    // error has to be carried over.
    now += schedule.millisecondsToNextFrame(now) / 1000.0;
    ++frames;
  }
  EXPECT_NEAR(frames, 600, 1);
}

}  // namespace
}  // namespace engine
