/*
 * Draws many numbers from a fixed seed and checks their bounds.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

TEST(Random, IntDrawsStayInTheHalfOpenRangeAndEmptyRangesGiveMin) {
  engine::Random::seed(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = engine::Random::range(1, 6);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 6);
    sawLow |= v == 1;
    sawHigh |= v == 5;
  }
  // Seeing 1 and 5 shows that both ends are reachable; 6, the upper bound, is excluded.
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(engine::Random::range(4, 4), 4);
  EXPECT_EQ(engine::Random::range(9, 2), 9);
}

TEST(Random, FloatDrawsStayInTheClosedRange) {
  engine::Random::seed(11);
  for (int i = 0; i < 2000; ++i) {
    const float v = engine::Random::range(0.0f, 0.5f);
    ASSERT_GE(v, 0.0f);
    // Unlike the integer draw, the upper bound itself is allowed here.
    ASSERT_LE(v, 0.5f);
  }
  EXPECT_EQ(engine::Random::range(0.25f, 0.25f), 0.25f);
}
