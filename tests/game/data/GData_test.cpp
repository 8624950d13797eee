/*
 * Checks that GData::run adds up frame times, triggers the stamina update of TiliManage at ten
 * seconds and then counts from zero. The sum and the stamina record outlive a test, so SetUp
 * resets both. The fixed clock determines the points due.
 */
#include "game/data/GData.h"

#include <gtest/gtest.h>

#include "engine/platform/DataDir.h"
#include "engine/platform/LocalClock.h"
#include "game/data/TiliManage.h"

namespace hotfix {
namespace {

class GDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Full stamina, so that this tick changes nothing and leaves the sum at 0.
    TiliManage::tili = Game_Tili{};
    GData::run(10);
    TiliManage::tili.tili = 0;
    TiliManage::tili.time = TiliTime(2026, 5, 1, 11, 0, 0);  // 3600 s ago: four points due
  }
  engine::TemporaryDataDir dir;
  engine::FixedLocalClock clock{{2026, 5, 1, 12, 0, 0}};
};

TEST_F(GDataTest, TheStaminaTickFiresWhenTheFrameTimesReachTenSeconds) {
  // 599 frames make about 9.98 s. The next step is two frames long, so that rounding in the float
  // sum cannot leave it below 10.
  for (int frame = 0; frame < 599; ++frame) GData::run(1.0f / 60.0f);
  EXPECT_EQ(TiliManage::tili.tili, 0) << "just short of 10 s";
  GData::run(1.0f / 30.0f);
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "gametilidata.dat")) << "the tick saves what it added";
}

TEST_F(GDataTest, OneLongFrameFiresOnceAndTheSumStartsAgainFromZero) {
  GData::run(12);
  EXPECT_EQ(TiliManage::tili.tili, 3);
  TiliManage::tili.tili = 0;
  TiliManage::tili.time = TiliTime(2026, 5, 1, 11, 0, 0);
  // Had the 2 s been carried over, 2 + 8.5 would pass 10 here.
  GData::run(8.5f);
  EXPECT_EQ(TiliManage::tili.tili, 0) << "the 2 s beyond the first tick were dropped";
  GData::run(1.5f);
  EXPECT_EQ(TiliManage::tili.tili, 3);
}

TEST_F(GDataTest, TheDefaultFullRecordIsLeftAlone) {
  TiliManage::tili = Game_Tili{};
  GData::run(10);
  EXPECT_EQ(TiliManage::tili, Game_Tili{});
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gametilidata.dat"));
}

TEST(GData, NoSectionIsEverFound) {
  EXPECT_EQ(GData::getsvo(0), nullptr);
  EXPECT_EQ(GData::getsvo(1), nullptr);
}

}  // namespace
}  // namespace hotfix
