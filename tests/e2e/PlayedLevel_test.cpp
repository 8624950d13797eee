// One level played through by the pointer from the real start-up chain: every region's
// rectangles are dragged from its puzzle record, every record file on disk is checked after
// every region, and a second start on the same data directory finds the progress.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/DataDir.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "tests/e2e/harness/BoardPlayer.h"
#include "tests/e2e/harness/GameSession.h"
#include "tests/e2e/harness/RecordCheck.h"

namespace {

constexpr engine::LocalDateTime kMorning{2026, 3, 14, 9, 0, 0};

// Opens the game screen on level `id` of the first pack, the way a tap in the level list does.
bool enterLevel(int id) {
  using hotfix::GData;
  if (!GData::bagconfig || GData::bagconfig->bags.empty() || !GData::levelvo) return false;
  GData::indexbag = &GData::bagconfig->bags.front();
  const std::string name = "lv" + std::to_string(GData::indexbag->id) + "_" + std::to_string(id);
  GData::levelvo->levelname = name;
  GData::levelvo->resname = name;
  GData::levelvo->id = id;
  GData::gamemode = 1;
  GData::nextlevel = "lv" + std::to_string(GData::indexbag->id) + "_" + std::to_string(id + 1);
  GData::asmapdata = hotfix::GArchive::getArchiveMapData(name);
  if (!GData::asmapdata) GData::asmapdata = hotfix::Tools::creategamedata(*GData::levelvo);
  if (!GData::asmapdata) return false;
  FW::FView::close<hotfix::Ctrl_Home>();
  FW::FView::open<hotfix::Ctrl_Game>();
  return true;
}

// A data directory whose settings say the tutorial is done.
void tutorialDone(const engine::TemporaryDataDir&) {
  hotfix::GArchive::config = {};
  hotfix::GArchive::config.newplay = true;
  hotfix::GArchive::saveSetting();
  hotfix::GArchive::config = {};
}

TEST(PlayedLevel, EveryRegionIsSavedAsItIsSolvedAndASecondStartFindsIt) {
  engine::TemporaryDataDir dir;
  tutorialDone(dir);
  std::vector<int> solved;
  {
    e2e::GameSession game(dir.path(), kMorning);
    ASSERT_TRUE(game.reachHome());
    ASSERT_TRUE(enterLevel(2));
    e2e::BoardPlayer player(game);
    const std::string level = hotfix::GData::levelvo->levelname;
    while (player.waitForRegion()) {
      if (solved.empty()) ASSERT_TRUE(game.screenshot("played_level_first_region"));
      const int id = player.solveRegion();
      ASSERT_NE(id, 0) << "the region's answer did not finish it";
      solved.push_back(id);
      // On disk as in play; a region of fixed boxes only finishes by itself.
      const e2e::RecordSet records = e2e::readRecords(dir.path());
      ASSERT_TRUE(records.sound()) << records.report();
      EXPECT_EQ(records.completed(level), hotfix::GData::asmapdata->cglist);
      EXPECT_THAT(records.completed(level), ::testing::IsSupersetOf(solved));
    }
    ASSERT_FALSE(solved.empty());
    game.wait(3.0f);
    ASSERT_TRUE(game.screenshot("played_level_complete"));
    const e2e::RecordSet records = e2e::readRecords(dir.path());
    EXPECT_TRUE(records.consistent()) << records.report();
    EXPECT_TRUE(records.levelFinished(level));
    ASSERT_TRUE(records.saved);
    EXPECT_EQ(records.saved->lastlevel, level);
  }
  e2e::GameSession again(dir.path(), e2e::addSeconds(kMorning, 3600));
  ASSERT_TRUE(again.reachHome());
  auto* home = FW::FView::getView<hotfix::Ctrl_Home>();
  ASSERT_TRUE(home->lastlevel->activeSelf());
  EXPECT_EQ(home->ImageIcon->sprite()->name(), "lv1_2");
  EXPECT_TRUE(hotfix::GArchive::isComplete("lv1_2"));
}

}  // namespace
