// The whole game as a player meets it, headless, from the real start-up chain on a fresh data
// directory, every input through the pointer: the tutorial, then the first pack's twelve
// levels; stamina spent, refilled by the local clock and by an advert; a locked level unlocked
// by an advert; a region that runs out of time and is repaired by an advert; a finished level
// replayed; the settings changed. After every region every record file on disk is read back
// and checked. Then the game starts again on the same directory and shows the same progress,
// showcase picture and settings; and once more after "saved" is torn, with every finished
// level finished again. Screenshots: whole_game_*.png beside the test executable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/ui/Slider.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Game_ADManage.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_BagNode.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "game/screens/GameNewPlay.h"
#include "game/screens/GrayscaleController.h"
#include "tests/e2e/harness/BoardPlayer.h"
#include "tests/e2e/harness/GameSession.h"
#include "tests/e2e/harness/RecordCheck.h"

namespace {

using namespace hotfix;

constexpr engine::LocalDateTime kMorning{2026, 3, 14, 9, 0, 0};
constexpr int kLevels = 12;

using e2e::isOpen;
using e2e::view;
std::string levelName(int n) { return "lv1_" + std::to_string(n); }

class WholeGame : public ::testing::Test {
 protected:
  void start(engine::LocalDateTime clock) {
    player.reset();
    game.reset();
    game.emplace(dir.path(), clock);
    player.emplace(*game);
    ASSERT_TRUE(game->reachHome());
  }

  // Every record on disk reads back, agrees with itself and with the other records: each
  // level the records list as finished has a record holding every region, and each such
  // record is listed in all of them.
  void checkRecords() {
    const e2e::RecordSet records = e2e::readRecords(dir.path(), replaying);
    ASSERT_TRUE(records.consistent()) << records.report();
    ASSERT_TRUE(records.leftovers.empty());
    if (GData::asmapdata && GData::levelvo && GData::gamemode == 1) {
      EXPECT_EQ(records.completed(GData::levelvo->levelname), GData::asmapdata->cglist) << "disk against play";
    }
  }

  void tap(const engine::Node* node, float fx = 0.5f, float fy = 0.5f) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(game->tap(*node, fx, fy));
  }
  template <class C>
  void tap(const engine::Handle<C>& part) {
    ASSERT_TRUE(part);
    tap(part->node());
  }
  void frames(float seconds) { game->wait(seconds); }

  void homeToLevelList() {
    tap(view<Ctrl_Home>()->Button1);
    ASSERT_TRUE(isOpen<Ctrl_Bag>());
    tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
    ASSERT_TRUE(isOpen<Ctrl_Level>());
  }
  Ctrl_LevelNode* levelNode(int n) { return view<Ctrl_Level>()->nodelist.at(n - 1); }
  void tapLevel(int n) {
    ASSERT_TRUE(isOpen<Ctrl_Level>());
    tap(levelNode(n)->Button1);
  }

  // Solves the regions on the board until the level is complete, checking the records after
  // each; then taps the complete button back to the level list.
  void finishLevel() {
    ASSERT_TRUE(isOpen<Ctrl_Game>());
    int regions = 0;
    while (player->waitForRegion()) {
      ASSERT_NE(player->solveRegion(), 0) << "the answer did not finish the region";
      ++regions;
      checkRecords();
    }
    ASSERT_GT(regions, 0);
    ASSERT_TRUE(game->waitUntil([] { return view<Ctrl_Game>()->ButtonComplete->node()->activeInHierarchy(); }, 5));
    const std::string level = GData::levelvo->levelname;
    EXPECT_TRUE(e2e::readRecords(dir.path()).levelFinished(level));
    tap(view<Ctrl_Game>()->ButtonComplete);
    ASSERT_TRUE(isOpen<Ctrl_Level>());
    checkRecords();
  }

  // Taps level n in the list and plays it through; one stamina is spent.
  void playLevel(int n) {
    SCOPED_TRACE(levelName(n));
    const int stamina = TiliManage::tili.tili;
    tapLevel(n);
    ASSERT_TRUE(isOpen<Ctrl_Game>()) << "stamina " << stamina;
    EXPECT_EQ(GData::levelvo->levelname, levelName(n));
    if (!TiliManage::tili.haswx) {
      EXPECT_EQ(TiliManage::tili.tili, stamina - 1);
    }
    finishLevel();
  }

  // Refills stamina by the local clock: a point every 15 minutes, counted every 10 s of play.
  void waitForStamina(int points) {
    game->advanceClock(900LL * points);
    frames(10.5f);
  }

  engine::TemporaryDataDir dir;
  std::set<std::string> replaying;  // finished levels played again from the start, until finished again
  std::optional<e2e::GameSession> game;
  std::optional<e2e::BoardPlayer> player;
};

TEST_F(WholeGame, TutorialAPackOfTwelveLevelsAndASecondStart) {
  start(kMorning);
  ASSERT_TRUE(game->screenshot("whole_game_home_fresh"));

  // ---- the tutorial: the start button opens the first level at once, no stamina spent ----
  ASSERT_TRUE(GameNewPlay::isnewplay());
  tap(view<Ctrl_Home>()->Button1);
  ASSERT_TRUE(isOpen<Ctrl_Game>());
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
  ASSERT_TRUE(player->waitForRegion());
  ASSERT_TRUE(game->screenshot("whole_game_tutorial"));
  ASSERT_NE(player->solveTutorialRegion(), 0) << "tutorial step " << GameNewPlay::step;
  EXPECT_FALSE(GameNewPlay::isnewplay());
  checkRecords();
  ASSERT_TRUE(e2e::readRecords(dir.path()).saved->newplay) << "the tutorial flag is on disk";
  finishLevel();
  EXPECT_EQ(TiliManage::tili.tili, 3);
  ASSERT_TRUE(game->screenshot("whole_game_levels_after_tutorial"));

  // ---- stamina: three levels spend it all ----
  playLevel(2);
  playLevel(3);
  playLevel(4);
  EXPECT_EQ(TiliManage::tili.tili, 0);
  EXPECT_EQ(e2e::readRecords(dir.path()).tili->tili, 0);

  // Without stamina the stamina dialog opens over the list; its advert opens the level.
  tapLevel(5);
  ASSERT_TRUE(isOpen<Ctrl_TipWuxiantili>());
  EXPECT_TRUE(isOpen<Ctrl_Level>());
  ASSERT_TRUE(game->screenshot("whole_game_stamina_dialog"));
  tap(view<Ctrl_TipWuxiantili>()->Button2);
  ASSERT_TRUE(game->waitUntil([] { return isOpen<Ctrl_Game>(); }, 2));
  EXPECT_EQ(GData::levelvo->levelname, "lv1_5");
  EXPECT_EQ(TiliManage::tili.tili, 0);
  finishLevel();
  EXPECT_EQ(e2e::readRecords(dir.path()).tili->wxtlcount, 1);

  // ---- a locked level unlocked by an advert, which opens it without stamina ----
  EXPECT_TRUE(levelNode(8)->ImageAD->node()->activeSelf());
  tapLevel(8);
  ASSERT_TRUE(isOpen<Ctrl_TipJiesuoguanqia>());
  ASSERT_TRUE(game->screenshot("whole_game_unlock_dialog"));
  tap(view<Ctrl_TipJiesuoguanqia>()->Button2);
  ASSERT_TRUE(game->waitUntil([] { return isOpen<Ctrl_Game>(); }, 2));
  EXPECT_EQ(GData::levelvo->levelname, "lv1_8");
  checkRecords();
  EXPECT_TRUE(e2e::readRecords(dir.path()).ad->adidlist.contains(levelName(8)));
  finishLevel();
  EXPECT_EQ(TiliManage::tili.tili, 0);

  // ---- stamina refilled by the clock, then by the stamina bar's advert ----
  waitForStamina(2);
  EXPECT_EQ(TiliManage::tili.tili, 2);
  EXPECT_EQ(e2e::readRecords(dir.path()).tili->tili, 2);
  tap(view<Ctrl_Level>()->tili->ButtonWXTili);
  ASSERT_TRUE(isOpen<Ctrl_TipWuxiantili>());
  tap(view<Ctrl_TipWuxiantili>()->Button2);
  frames(0.5f);
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_EQ(e2e::readRecords(dir.path()).tili->wxtlcount, 2);
  if (isOpen<Ctrl_TipWuxiantili>()) tap(view<Ctrl_TipWuxiantili>()->Button1);
  ASSERT_FALSE(isOpen<Ctrl_TipWuxiantili>());
  playLevel(6);
  playLevel(7);

  // ---- a region runs out of time; the add-time dialog's advert repairs it ----
  {
    SCOPED_TRACE("lv1_9 out of time");
    tapLevel(9);
    ASSERT_TRUE(isOpen<Ctrl_Game>());
    ASSERT_TRUE(player->waitForRegion());
    ASSERT_TRUE(game->screenshot("whole_game_region_in_play"));
    ASSERT_TRUE(game->waitUntil([] { return isOpen<Ctrl_TipZengjiashijian>(); }, 125));
    EXPECT_FALSE(e2e::BoardPlayer::boardPlaying() && view<Ctrl_Game>()->gametime->isplay);
    ASSERT_TRUE(game->screenshot("whole_game_out_of_time"));
    tap(view<Ctrl_TipZengjiashijian>()->Button2);
    frames(0.5f);
    EXPECT_FALSE(isOpen<Ctrl_TipZengjiashijian>());
    EXPECT_TRUE(view<Ctrl_Game>()->gametime->isplay);
    EXPECT_GT(view<Ctrl_Game>()->gametime->time, 50.0f);
    finishLevel();
  }
  EXPECT_EQ(TiliManage::tili.tili, 0);

  // ---- settings changed from the level list ----
  tap(view<Ctrl_Level>()->ButtonSet);
  ASSERT_TRUE(isOpen<Ctrl_Setting>());
  Ctrl_Setting* settings = view<Ctrl_Setting>();
  tap(settings->Slider1->node(), 0.25f, 0.5f);
  tap(settings->Slider2->node(), 0.75f, 0.5f);
  const float music = settings->Slider1->value();
  const float effects = settings->Slider2->value();
  EXPECT_NEAR(music, 0.25f, 0.1f);
  EXPECT_NEAR(effects, 0.75f, 0.1f);
  ASSERT_TRUE(game->screenshot("whole_game_settings"));
  tap(settings->Button1);
  EXPECT_FALSE(isOpen<Ctrl_Setting>());
  checkRecords();
  EXPECT_FLOAT_EQ(e2e::readRecords(dir.path()).saved->sound1, music);
  EXPECT_FLOAT_EQ(e2e::readRecords(dir.path()).saved->sound2, effects);

  // ---- a finished level replayed from the completed-level dialog, without stamina ----
  tapLevel(1);
  ASSERT_TRUE(isOpen<Ctrl_LevelTip>());
  ASSERT_TRUE(game->screenshot("whole_game_completed_level"));
  tap(view<Ctrl_LevelTip>()->Buttonreset);
  ASSERT_TRUE(isOpen<Ctrl_Game>());
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
  EXPECT_EQ(GData::asmapdata->finishcount, 0);
  EXPECT_FALSE(e2e::readRecords(dir.path()).consistent()) << "the check sees the replay";
  replaying = {"lv1_1"};
  checkRecords();
  finishLevel();
  replaying.clear();
  checkRecords();
  EXPECT_EQ(TiliManage::tili.tili, 0);

  // ---- the rest of the pack ----
  waitForStamina(3);
  for (int n = 10; n <= kLevels; ++n) playLevel(n);
  ASSERT_TRUE(game->screenshot("whole_game_pack_done"));
  {
    const e2e::RecordSet records = e2e::readRecords(dir.path());
    ASSERT_TRUE(records.consistent()) << records.report();
    for (int n = 1; n <= kLevels; ++n) EXPECT_TRUE(records.levelFinished(levelName(n))) << n;
    EXPECT_EQ(records.saved->lastlevel, levelName(kLevels));
    EXPECT_EQ(records.saved->lvidlist.size(), static_cast<std::size_t>(kLevels));
    ASSERT_EQ(records.bagdatas->baglist.size(), 1u);
    EXPECT_EQ(records.bagdatas->baglist[0].opencount, kLevels);
  }
  const Game_Tili stamina = TiliManage::tili;

  // ---- the game started again on the same directory ----
  start(e2e::addSeconds(game->clock(), 60));
  Ctrl_Home* home = view<Ctrl_Home>();
  ASSERT_TRUE(home->lastlevel->activeSelf());
  EXPECT_EQ(home->ImageIcon->sprite()->name(), levelName(kLevels));
  ASSERT_TRUE(game->screenshot("whole_game_home_again"));
  EXPECT_FLOAT_EQ(GArchive::config.sound1, music);
  EXPECT_FLOAT_EQ(GArchive::config.sound2, effects);
  EXPECT_FALSE(GameNewPlay::isnewplay());
  EXPECT_EQ(TiliManage::tili.tili, stamina.tili);
  EXPECT_EQ(TiliManage::tili.wxtlcount, stamina.wxtlcount);
  homeToLevelList();
  for (int n = 1; n <= kLevels; ++n) {
    Ctrl_LevelNode* node = levelNode(n);
    EXPECT_TRUE(GArchive::isComplete(levelName(n))) << n;
    EXPECT_FALSE(node->ImageKey->node()->activeSelf()) << n;
    EXPECT_FALSE(node->ImageAD->node()->activeSelf()) << n;
    EXPECT_FALSE(node->Imagebarback->node()->activeSelf()) << n;
  }
  ASSERT_TRUE(game->screenshot("whole_game_levels_again"));
  tap(view<Ctrl_Level>()->ButtonSet);
  ASSERT_TRUE(isOpen<Ctrl_Setting>());
  EXPECT_FLOAT_EQ(view<Ctrl_Setting>()->Slider1->value(), music);
  EXPECT_FLOAT_EQ(view<Ctrl_Setting>()->Slider2->value(), effects);
  checkRecords();

  // ---- "saved" torn between two runs: the twelve finished levels come back from their records ----
  std::filesystem::resize_file(dir.path() / "saved.dat", std::filesystem::file_size(dir.path() / "saved.dat") / 2);
  {
    engine::LogCapture log;
    start(e2e::addSeconds(game->clock(), 60));
    EXPECT_TRUE(log.contains("saved.dat is damaged")) << ::testing::PrintToString(log.texts());
    EXPECT_TRUE(log.contains("lv1_12 was missing from saved.dat;")) << ::testing::PrintToString(log.texts());
  }
  {
    const e2e::RecordSet records = e2e::readRecords(dir.path());
    EXPECT_TRUE(records.mismatches.empty()) << records.report();
    EXPECT_EQ(records.faults, std::vector<std::string>{"saved.dat.bad.1: not a record file"}) << "only the torn copy, kept aside";
    ASSERT_TRUE(records.saved);
    EXPECT_EQ(records.saved->lvidlist.size(), static_cast<std::size_t>(kLevels));
    EXPECT_EQ(records.bagdatas->baglist[0].opencount, kLevels);
  }
  tap(view<Ctrl_Home>()->Button1);
  ASSERT_TRUE(isOpen<Ctrl_Bag>());
  EXPECT_EQ(view<Ctrl_Bag>()->pointlist.at(0)->Textbfb->text(), "100%");
  tap(view<Ctrl_Bag>()->pointlist.at(0)->Button1);
  ASSERT_TRUE(isOpen<Ctrl_Level>());
  for (int n = 1; n <= kLevels; ++n) {
    Ctrl_LevelNode* node = levelNode(n);
    EXPECT_TRUE(GArchive::isComplete(levelName(n))) << n;
    EXPECT_FALSE(node->ImageAD->node()->activeSelf()) << n;
    EXPECT_EQ(node->grayscaleController->image->material(), nullptr) << n << " in colour";
  }
  // A finished level opens the completed-level dialog and spends nothing.
  const int staminaBefore = TiliManage::tili.tili;
  tapLevel(7);
  EXPECT_TRUE(isOpen<Ctrl_LevelTip>());
  EXPECT_EQ(TiliManage::tili.tili, staminaBefore);
}

// A player who taps the hint button while the board moves on to the next region gets the hint
// dialog; the next region's countdown waits until the dialog closes.
TEST_F(WholeGame, TheHintDialogOpenedBetweenRegionsHoldsTheNextRegionsTime) {
  {
    // The tutorial done, the first level on disk: the level list opens on level 1.
    e2e::GameSession setUp(dir.path(), kMorning);
    GArchive::config.newplay = true;
    GArchive::saveSetting();
  }
  start(kMorning);
  homeToLevelList();
  tapLevel(1);
  ASSERT_TRUE(isOpen<Ctrl_Game>());
  Ctrl_Game* screen = view<Ctrl_Game>();
  ASSERT_TRUE(player->waitForRegion());
  ASSERT_NE(player->solveRegion(), 0);
  ASSERT_FALSE(e2e::BoardPlayer::boardPlaying()) << "between two regions";
  tap(screen->ButtonTips);
  ASSERT_TRUE(isOpen<Ctrl_TipHuodetishi>());
  ASSERT_TRUE(player->waitForRegion()) << "the next region comes under the dialog";
  frames(5.0f);
  EXPECT_FALSE(screen->gametime->isplay);
  EXPECT_FLOAT_EQ(screen->gametime->time, 120.0f);
  tap(view<Ctrl_TipHuodetishi>()->Button1);
  EXPECT_FALSE(isOpen<Ctrl_TipHuodetishi>());
  EXPECT_TRUE(screen->gametime->isplay);
  frames(1.0f);
  EXPECT_LT(screen->gametime->time, 120.0f);
}

}  // namespace
