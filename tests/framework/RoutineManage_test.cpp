/*
 * Starts two routines with the same 0.1 s delay on one host component and stops the second before
 * the clock moves, so running 0.2 s raises only the flag of the first.
 */
#include "framework/RoutineManage.h"

#include <gtest/gtest.h>

#include "engine/loop/TestDriver.h"

namespace {

engine::Routine raiseAfter(float seconds, int& flag) {
  co_await engine::waitSeconds(seconds);
  ++flag;
}

TEST(RoutineManage, HostsRoutinesThatCanBeStopped) {
  engine::TestDriver driver;
  auto* host = driver.scene().createNode("UIRoot")->addComponent<FW::RoutineManage>();
  EXPECT_EQ(FW::RoutineManage::instance, host);

  int finished = 0, stopped = 0;
  host->StartC(raiseAfter(0.1f, finished));
  engine::RoutineHandle doomed = host->StartC(raiseAfter(0.1f, stopped));
  host->StopC(doomed);
  driver.runFor(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(stopped, 0);
}

}  // namespace
