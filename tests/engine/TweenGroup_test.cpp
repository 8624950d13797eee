// Tween groups: the tweens of one owner stopped together, finished ones dropping out.
#include "engine/tween/TweenGroup.h"

#include <gtest/gtest.h>

#include "engine/loop/TestDriver.h"
#include "engine/tween/Tweens.h"

namespace {

TEST(TweenGroup, KillAllStopsThePendingCallsOfTheGroupOnly) {
  engine::TestDriver driver;
  engine::Tweens& tweens = driver.tweens();
  engine::TweenGroup group;
  int ownCalls = 0, otherCalls = 0;
  group.add(tweens.delayedCall(0.1f, [&] { ++ownCalls; }));
  group.add(tweens.delayedCall(1.0f, [&] { ++ownCalls; }));
  tweens.delayedCall(1.0f, [&] { ++otherCalls; });
  driver.runFor(0.2f);
  EXPECT_EQ(ownCalls, 1);
  EXPECT_EQ(group.activeCount(), 1);  // the first one ran and dropped out
  group.killAll();
  EXPECT_EQ(group.activeCount(), 0);
  driver.runFor(1.0f);
  EXPECT_EQ(ownCalls, 1);
  EXPECT_EQ(otherCalls, 1);
  group.killAll();  // an empty group: nothing happens
}

}  // namespace
