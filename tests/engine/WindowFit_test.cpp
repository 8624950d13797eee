/*
 * Runs fitFirstWindow over a table of usable areas and border sizes, expecting a centred content
 * rectangle that leaves the borders outside it.
 */
#include "engine/app/WindowFit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowFit, TheFirstWindowIsTheLargestNineBySixteenInsideTheUsableArea) {
  struct Case {
    const char* what;
    int x, y, w, h;
    WindowBorders borders;
    WindowPlacement expected;
  };
  // First row: 728 less borders 30 and 2 leaves height 696, and 696 * 9 / 16 = 391.5 is cut to
  // 391. At height 560 the shape would give width 315, so the minimum 360 wins.
  const Case cases[] = {
      {"a laptop screen below a task bar", 0, 0, 1366, 728, {30, 2, 2, 2}, {487, 30, 391, 696}},
      {"a full HD screen with a side dock", 70, 0, 1850, 1080, {40, 0, 0, 0}, {702, 40, 585, 1040}},
      {"a portrait display without a window frame", 0, 0, 1080, 1920, {}, {0, 0, 1080, 1920}},
      {"a narrow area: the width decides", 0, 0, 450, 1920, {}, {0, 560, 450, 800}},
      {"a second display to the right", 1920, 0, 1280, 1024, {20, 0, 0, 0}, {2278, 20, 564, 1004}},
      {"an area too small for the shape keeps the minimum where it can", 0, 0, 300, 200, {}, {0, 0, 300, 200}},
      {"a small display: the minimum, not the shape", 0, 0, 800, 560, {}, {220, 0, 360, 560}},
      {"an empty area gives the minimum at its corner", 10, 20, 0, 0, {30, 0, 0, 0}, {10, 50, 360, 640}},
  };
  // A mismatch prints its row's text and the loop goes on.
  for (const Case& c : cases) EXPECT_EQ(fitFirstWindow(c.x, c.y, c.w, c.h, c.borders), c.expected) << c.what;
}

}  // namespace
}  // namespace engine
