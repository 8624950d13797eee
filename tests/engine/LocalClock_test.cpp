/*
 * Replaces the clock in nested scopes and checks that each replacement undoes itself when its
 * scope ends.
 */
#include "engine/platform/LocalClock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LocalClock, AFixedClockAnswersWhatWasSetAndRestoresTheSourceAfter) {
  LocalDateTime newYear{2031, 1, 1, 0, 0, 0};
  {
    FixedLocalClock outer(newYear);
    {
      FixedLocalClock inner({2030, 12, 31, 23, 59, 59});
      EXPECT_EQ(LocalClock::now(), (LocalDateTime{2030, 12, 31, 23, 59, 59}));
      inner.set({2032, 2, 29, 12, 0, 0});
      EXPECT_EQ(LocalClock::now(), (LocalDateTime{2032, 2, 29, 12, 0, 0}));
    }
    // The inner clock is gone, so the outer one's time answers again.
    EXPECT_EQ(LocalClock::now(), newYear);
  }
  // With both gone the machine's own clock answers, so only ranges can be checked.
  LocalDateTime real = LocalClock::now();
  EXPECT_GE(real.year, 2024);
  EXPECT_TRUE(real.month >= 1 && real.month <= 12);
  EXPECT_TRUE(real.day >= 1 && real.day <= 31);
  EXPECT_TRUE(real.second >= 0 && real.second <= 59);
}

}  // namespace
}  // namespace engine
