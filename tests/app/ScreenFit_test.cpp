/*
 * Checks the screen-fitting calculation for window sizes on both sides of its tall and wide
 * layouts. A table pairs each size with the expected interface scale, camera size and board
 * dimensions, and one parameterised test compares them all. A separate test repeats a few results
 * as plain decimals.
 */
#include "app/ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct FitCase {
  int w, h;
  float scale, uiW, uiH;
  bool wide;
  float camera;
  int gameW, gameH;
  float sceneW, sceneH;
};

// GoogleTest finds this by argument type and prints a failing case by its window size.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.w << " x " << c.h; }

class ScreenFitSizes : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFitSizes, MatchTheWorkedCases) {
  const FitCase& c = GetParam();
  const hotfix::ScreenFit fit = hotfix::fitScreen(c.w, c.h);
  EXPECT_FLOAT_EQ(fit.uiScale, c.scale);
  EXPECT_FLOAT_EQ(fit.uiWidth, c.uiW);
  EXPECT_FLOAT_EQ(fit.uiHeight, c.uiH);
  EXPECT_EQ(fit.wide, c.wide);
  EXPECT_FLOAT_EQ(fit.cameraSize, c.camera);
  EXPECT_EQ(fit.gameW, c.gameW);
  EXPECT_EQ(fit.gameH, c.gameH);
  EXPECT_EQ(fit.sceneW, c.sceneW);
  EXPECT_EQ(fit.sceneH, c.sceneH);
}

// The expected scale is the smaller of w / 1500 and h / 3000. For 1080 x 1920 that is min(0.72,
// 0.64) = 0.64, giving 1080 / 0.64 = 1687.5 units of width.
INSTANTIATE_TEST_SUITE_P(
    ScreenFit, ScreenFitSizes,
    ::testing::Values(
        FitCase{1080, 1920, 0.64f, 1687.5f, 3000.0f, false, 1920.0f * 5.5f / 1080.0f, 9, 14, 8, 14},
        FitCase{1536, 2048, 2048.0f / 3000.0f, 2250.0f, 3000.0f, true, 10.0f, 12, 14, 10, 10},
        FitCase{1080, 1620, 0.54f, 2000.0f, 3000.0f, true, 11.25f, 12, 14, 10, 12},
        // Landscape: the camera keeps the height of a 3:4 window.
        FitCase{1920, 1080, 0.36f, 1920.0f / 0.36f, 3000.0f, true, 10.0f, 12, 14, 10, 10},
        // H / W is exactly 1.6: the tall branch.
        FitCase{1080, 1728, 0.576f, 1875.0f, 3000.0f, false, 8.8f, 9, 14, 8, 14},
        FitCase{1080, 2400, 0.72f, 1500.0f, 2400.0f / 0.72f, false, 2400.0f * 5.5f / 1080.0f, 9, 14, 8, 14}),
    [](const ::testing::TestParamInfo<FitCase>& p) {
      return std::to_string(p.param.w) + "x" + std::to_string(p.param.h);
    });

TEST(ScreenFit, WorkedDecimalValues) {
  EXPECT_NEAR(hotfix::fitScreen(1080, 1920).cameraSize, 9.7778, 1e-4);
  EXPECT_NEAR(hotfix::fitScreen(1080, 2400).cameraSize, 12.2222, 1e-4);
  EXPECT_NEAR(hotfix::fitScreen(1080, 2400).uiHeight, 3333.333, 1e-2);
}

}  // namespace
