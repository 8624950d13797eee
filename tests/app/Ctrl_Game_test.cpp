// The game screen over the real "ViewGame" template: what an opening resets, the progress
// count-up, the board's three reports, the buttons in every state, the hint paid once per
// region, the look toggle, and the screen refusing to open without a board or a record.
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Level.h"

#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "game/board/Scene_Animation.h"
#include "engine/platform/Log.h"
#include "engine/gfx/Sprite.h"
#include "game/data/Game_AD_Event.h"
#include "game/data/Game_ADManage.h"
#include "game/screens/Ctrl_TipHuodetishi.h"

namespace {

using hotfix::Ctrl_Game;
using hotfix::GData;
using hotfix::GameNewPlay;

// The tests stand in for the board: they set the record's counts, open the screen, raise
// finishcount and call completeMiniLevel or completeLevel by hand, then step the driver so the
// count-up runs. The order matters, because an opening takes over the counts as they are and a
// report counts up from there to the new finishcount. Sounds are checked by taking a mark before
// an action and comparing what was played since.
class CtrlGameTest : public apptest::GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    chooseLevel(2);
  }
  // This is the shared record itself, not a copy, so a change made here is what the screen and the
  // board read next.
  smap::SArchiveMapData& record() { return *GData::asmapdata; }
  // Call it before openGame for the starting counts; after an opening, tests change finishcount
  // alone and let a report pick it up.
  void setCounts(int finished, int all) {
    record().finishcount = finished;
    record().allcount = all;
  }
  // With no sprite set the result is an empty name, so a comparison fails with a readable message
  // instead of dereferencing null. The names expected are "newui27" while the region shows and
  // "newui28" while the whole picture does.
  std::string toggleSprite() const {
    auto sprite = game->ButtonSaveImage->sprite();
    return sprite ? sprite->name() : "";
  }
  std::size_t mark() const { return FW::FSound::effects().size(); }
};

TEST_F(CtrlGameTest, AnOpeningResetsTheScreenForTheLevelInGData) {
  setCounts(30, 120);
  openGame();
  ASSERT_TRUE(game->isOpen());
  EXPECT_EQ(game->go()->parent()->name(), "layer_6");
  EXPECT_FALSE(game->SliderProgress->node()->activeSelf());
  EXPECT_FALSE(game->ButtonComplete->node()->activeSelf());
  EXPECT_TRUE(game->ImageTishiAD->activeSelf());
  EXPECT_FALSE(game->hastishi);
  EXPECT_FALSE(game->boxtext->activeSelf());
  // The shown count and its target are equal after an opening, so there is nothing to count up
  // until a report arrives.
  EXPECT_EQ(game->oldcount, 30);
  EXPECT_EQ(game->newcount, 30);
  EXPECT_EQ(game->maxcount, 120);
  EXPECT_FLOAT_EQ(game->Imagebar->fillAmount(), 0.25f);
  EXPECT_EQ(game->Texttile->text(), "21 X 21 Pixels");
  EXPECT_EQ(game->TextProgress->text(), "25%");
  EXPECT_FLOAT_EQ(game->gametime->time, 120);
  // The 120 seconds are set but do not run yet; startPlay starts the timer.
  EXPECT_FALSE(game->gametime->isplay);
  EXPECT_EQ(game->gametime->TextTime->text(), "02:00");
  EXPECT_EQ(toggleSprite(), "newui27");
  EXPECT_FALSE(GData::islookmode);
  // The toggle's picture is the Image on the save button's own node, so swapping its sprite
  // changes the button the player sees.
  EXPECT_EQ(game->ButtonSaveImage.get(), game->ButtonSave->node()->getComponent<engine::Image>());
}

TEST_F(CtrlGameTest, ARegionOf120TilesCountsUpOneTileAFrameIn4Seconds) {
  setCounts(0, 240);
  GData::gamemode = 2;  // the board plays no region of its own meanwhile
  openGame();
  // Raised after the opening, so the report finds 120 new tiles to count from 0.
  record().finishcount = 120;
  const std::size_t before = mark();
  game->completeMiniLevel();
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"wanche1"});
  EXPECT_FLOAT_EQ(game->showtime, 4.0f);
  // At 60 frames a second, 120 tiles at one a frame take 2 of the 4 seconds in showtime. The
  // slider stays up for the rest.
  for (int frame = 1; frame <= 120; ++frame) {
    driver.step(1.0f / 60.0f);
    ASSERT_EQ(game->oldcount, frame);
  }
  EXPECT_EQ(game->TextProgress->text(), "50%");
  EXPECT_FLOAT_EQ(game->Imagebar->fillAmount(), 0.5f);
  EXPECT_TRUE(game->SliderProgress->node()->activeSelf());
  EXPECT_FLOAT_EQ(game->SliderProgress->value(), 0.5f);
  // 2 seconds have passed in the loop; 2.1 more reach 4.1, just beyond showtime, when the slider
  // must be gone and the count unchanged.
  driver.runFor(2.1f, 1.0f / 60.0f);
  EXPECT_EQ(game->oldcount, 120);
  EXPECT_FALSE(game->SliderProgress->node()->activeSelf());
  EXPECT_EQ(game->TextProgress->text(), "50%");
}

TEST_F(CtrlGameTest, ThePercentTextTruncatesTowardZero) {
  // 37.9 %: 91 of 240 tiles.
  setCounts(90, 240);
  openGame();
  // One new tile, so a single frame finishes the count-up. 91 / 240 is 0.379, which rounding would
  // show as 38%.
  record().finishcount = 91;
  game->completeMiniLevel();
  driver.step(1.0f / 60.0f);
  EXPECT_EQ(game->TextProgress->text(), "37%");
}

TEST_F(CtrlGameTest, TheLastRegionShowsTheCompleteButtonAndCountsUpWithoutTheSlider) {
  setCounts(100, 110);
  GData::gamemode = 2;
  openGame();
  // No region is played in gamemode 2, so the timer is started by hand; otherwise the check that
  // completeLevel stops it would prove nothing.
  game->gametime->setPlaying(true);
  record().finishcount = 110;
  const std::size_t before = mark();
  game->completeLevel();
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"wancheng2"});
  EXPECT_TRUE(game->isComplete);
  EXPECT_FALSE(game->gametime->isplay);
  EXPECT_TRUE(game->ButtonComplete->node()->activeSelf());
  EXPECT_TRUE(game->ImageTishiAD->activeSelf());
  // Half a second is 30 frames, more than the 10 missing tiles need. The slider is checked while
  // it would still be up after an ordinary region.
  driver.runFor(0.5f, 1.0f / 60.0f);
  EXPECT_FALSE(game->SliderProgress->node()->activeSelf());
  EXPECT_EQ(game->TextProgress->text(), "100%");
  EXPECT_FLOAT_EQ(game->Imagebar->fillAmount(), 1.0f);
  // The next level is opened by the board's finishing of the records, once the level's own
  // record and the others before it are written; the game screen opens nothing itself.
  EXPECT_EQ(hotfix::Game_ADManage::getOpenType(GData::nextlevel), 0);
}

TEST_F(CtrlGameTest, AFinishedRegionResetsTheTimerAndTheHintBadge) {
  setCounts(0, 100);
  openGame();
  game->startPlay();
  EXPECT_TRUE(game->gametime->isplay);
  driver.runFor(1.0f, 0.05f);
  // The second of play leaves about 119; the extra 0.1 allows for rounding in the 20 summed steps.
  EXPECT_LT(game->gametime->time, 119.1f);
  // An opening already leaves hastishi false and the badge shown, so without this call the last
  // two expectations would hold before the region was finished.
  game->closeADTishi();
  record().finishcount = 40;
  game->completeMiniLevel();
  EXPECT_FLOAT_EQ(game->gametime->time, 120);
  EXPECT_FALSE(game->gametime->isplay);
  EXPECT_FALSE(game->hastishi);
  EXPECT_TRUE(game->ImageTishiAD->activeSelf());
}

TEST_F(CtrlGameTest, AHintAdvertPaysForEveryHintOfTheRegionOnly) {
  setCounts(0, 100);
  openGame();
  engine::LogCapture log;
  std::size_t before = mark();
  game->tipsclick();  // costs an advert: the hint dialog is asked for, no sound here
  EXPECT_TRUE(soundsSince(before).empty());
  auto* hintDialog = FW::FView::getView<hotfix::Ctrl_TipHuodetishi>();
  EXPECT_TRUE(hintDialog->isOpen());
  // Closing the dialog without an advert pays for nothing.
  hintDialog->close();
  EXPECT_FALSE(game->hastishi);

  // Other advert types, and failed adverts, change nothing here.
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(true, hotfix::Game_AD_Type::time, ""));
  // The first argument is the advert's success and the second its type. These two events each get
  // one of them wrong, so neither may unlock hints.
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(false, hotfix::Game_AD_Type::tishi, ""));
  EXPECT_FALSE(game->hastishi);
  before = mark();
  // The right advert does two things: it marks the region's hints as paid, which hides the badge,
  // and it gives the first hint at once, hence the sound.
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(true, hotfix::Game_AD_Type::tishi, ""));
  EXPECT_TRUE(game->hastishi);
  EXPECT_FALSE(game->ImageTishiAD->activeSelf());
  EXPECT_EQ(soundsSince(before), std::vector<std::string>{"tishi"});

  log.clear();
  before = mark();
  game->tipsclick();
  game->tipsclick();
  EXPECT_EQ(soundsSince(before), (std::vector<std::string>{"tishi", "tishi"}));
  EXPECT_FALSE(hintDialog->isOpen());

  // Finishing the region ends what the advert paid for, so the next hint asks for the dialog
  // again.
  record().finishcount = 30;
  game->completeMiniLevel();
  game->tipsclick();
  EXPECT_TRUE(hintDialog->isOpen());
}

// What each button does in each state: sounds played, and whether the screen stays open.
struct ButtonCase {
  const char* name;
  void (*click)(Ctrl_Game&);
  // The state is brought about by the test body before the click; the row only names it.
  enum State { Playing, Tutorial, Complete } state;
  std::vector<std::string> sounds;
  bool staysOpen;
};

class CtrlGameButtonTest : public CtrlGameTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(CtrlGameButtonTest, PlaysItsSoundsAndLeavesOrStays) {
  const ButtonCase& c = GetParam();
  setCounts(0, 100);
  // newplay has to be false before the opening, because the opening is what starts the tutorial.
  if (c.state == ButtonCase::Tutorial) hotfix::GArchive::config.newplay = false;
  openGame();
  // The opening sets the step to 1, so a step chosen earlier would be overwritten.
  if (c.state == ButtonCase::Tutorial) GameNewPlay::step = 2;
  if (c.state == ButtonCase::Complete) {
    record().finishcount = 100;
    game->completeLevel();
  }
  // Taken after completeLevel, whose own "wancheng2" would otherwise be counted as the button's
  // sound.
  const std::size_t before = mark();
  c.click(*game);
  EXPECT_EQ(soundsSince(before), c.sounds);
  EXPECT_EQ(game->isOpen(), c.staysOpen);
}

// A button refused in the current state is silent as well as without effect: an empty sound list
// goes with a screen that stays open. Pausing and the complete button are the two rows that leave
// the level.
INSTANTIATE_TEST_SUITE_P(
    Buttons, CtrlGameButtonTest,
    ::testing::Values(
        ButtonCase{"PausePlaying", [](Ctrl_Game& g) { g.pauseclick(); }, ButtonCase::Playing, {"ui_button"}, false},
        ButtonCase{"PauseTutorial", [](Ctrl_Game& g) { g.pauseclick(); }, ButtonCase::Tutorial, {}, true},
        ButtonCase{"TipsComplete", [](Ctrl_Game& g) { g.tipsclick(); }, ButtonCase::Complete, {}, true},
        ButtonCase{"TipsTutorialStep2", [](Ctrl_Game& g) { g.tipsclick(); }, ButtonCase::Tutorial, {}, true},
        ButtonCase{"ResetPlaying", [](Ctrl_Game& g) { g.resetclick(); }, ButtonCase::Playing, {"shuaxin"}, true},
        ButtonCase{"ResetTutorial", [](Ctrl_Game& g) { g.resetclick(); }, ButtonCase::Tutorial, {}, true},
        ButtonCase{"ResetComplete", [](Ctrl_Game& g) { g.resetclick(); }, ButtonCase::Complete, {}, true},
        ButtonCase{"SavePlaying", [](Ctrl_Game& g) { g.saveclick(); }, ButtonCase::Playing, {"ui_button"}, true},
        ButtonCase{"SaveTutorial", [](Ctrl_Game& g) { g.saveclick(); }, ButtonCase::Tutorial, {}, true},
        ButtonCase{"SaveComplete", [](Ctrl_Game& g) { g.saveclick(); }, ButtonCase::Complete, {}, true},
        ButtonCase{"CompleteComplete", [](Ctrl_Game& g) { g.completeclick(); }, ButtonCase::Complete, {"ui_button"}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CtrlGameTest, PauseAndCompleteHideTheBoardAndAskForTheLevelList) {
  setCounts(0, 100);
  using Leave = void (*)(Ctrl_Game&);
  // Both ways out must end alike. The lambdas are converted to Leave explicitly because each has a
  // type of its own and the list needs a single one.
  for (Leave leave : {Leave{[](Ctrl_Game& g) { g.pauseclick(); }}, Leave{[](Ctrl_Game& g) { g.completeclick(); }}}) {
    openGame();
    engine::LogCapture log;
    leave(*game);
    EXPECT_FALSE(game->isOpen());
    EXPECT_FALSE(GData::scene->grid->node()->activeSelf());
    auto* list = FW::FView::getView<hotfix::Ctrl_Level>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isOpen());
    // Closed again so that the second way out has to open the list itself; left open, it would
    // pass the check without doing so.
    FW::FView::close<hotfix::Ctrl_Level>();
  }
}

TEST_F(CtrlGameTest, TheTutorialHintButtonFollowsTheSteps) {
  setCounts(0, 100);
  hotfix::GArchive::config.newplay = false;
  openGame();
  EXPECT_EQ(GameNewPlay::step, 1);
  struct StepCase {
    int step;
    std::vector<std::string> sounds;
    int stepAfter;
  };
  // Steps 4, 6 and 8 refuse the hint. Steps 5 and 7 give one and move the tutorial on, to 6 and 8,
  // while 9 and 12 give one and stay where they are.
  for (const StepCase& c : std::vector<StepCase>{{4, {}, 4}, {5, {"tishi"}, 6}, {6, {}, 6}, {7, {"tishi"}, 8},
                                                 {8, {}, 8}, {9, {"tishi"}, 9}, {12, {"tishi"}, 12}}) {
    GameNewPlay::step = c.step;
    const std::size_t before = mark();
    game->tipsclick();
    EXPECT_EQ(soundsSince(before), c.sounds) << "step " << c.step;
    EXPECT_EQ(GameNewPlay::step, c.stepAfter) << "step " << c.step;
  }
}

TEST_F(CtrlGameTest, TheLookToggleSwitchesBetweenRegionAndPictureAndResetsAtOpening) {
  setCounts(10, 100);
  openGame();
  game->saveclick();
  EXPECT_TRUE(GData::islookmode);
  EXPECT_EQ(toggleSprite(), "newui28");
  game->saveclick();
  EXPECT_FALSE(GData::islookmode);
  EXPECT_EQ(toggleSprite(), "newui27");
  game->saveclick();
  game->pauseclick();  // left while the whole picture shows
  openGame();
  EXPECT_FALSE(GData::islookmode);
  EXPECT_EQ(toggleSprite(), "newui27");
  // The first click after reopening must go to the whole picture. A toggle state kept from the
  // previous visit would make it go the other way.
  game->saveclick();
  EXPECT_TRUE(GData::islookmode);
}

TEST_F(CtrlGameTest, TheLookToggleTakesTheCameraOutToThePictureAndBackToTheRegion) {
  setCounts(0, 100);
  openGame();
  hotfix::Scene_Game& board = *GData::scene;
  // Waits at most 300 frames of 0.02, or 6 seconds, for the region to come into play; the grid's
  // place and scale are read after that, as the values the second toggle must restore.
  for (int i = 0; i < 300 && !board.playing; ++i) driver.step(0.02f);
  ASSERT_TRUE(board.playing);
  engine::Node& grid = *board.grid->node();
  const engine::Vec3 inPlay = grid.localPosition();
  const float region = grid.localScale().x;
  const float whole = board.animation->pview;
  // If the region filled the picture, both scales would be nearly equal and the checks below would
  // pass without any move.
  ASSERT_GT(region - whole, 0.1f);
  game->saveclick();
  driver.runFor(2.04f, 0.02f);
  EXPECT_NEAR(grid.localScale().x, whole, 1e-5f) << "out to the whole picture";
  // The view is moved by shifting and scaling the grid. Minus the drawing's centre times the scale
  // brings that centre to the origin: a centre of 10.5 at scale 0.5 needs a position of -5.25.
  EXPECT_NEAR(grid.localPosition().x, -board.animation->drawcentrex * whole, 1e-4f);
  EXPECT_NEAR(grid.localPosition().y, -board.animation->drawcentrey * whole, 1e-4f);
  game->saveclick();
  driver.runFor(2.04f, 0.02f);
  EXPECT_NEAR(grid.localScale().x, region, 1e-5f) << "back to the region";
  EXPECT_NEAR(grid.localPosition().x, inPlay.x, 1e-4f);
  EXPECT_NEAR(grid.localPosition().y, inPlay.y, 1e-4f);
}

TEST_F(CtrlGameTest, TheLookToggleChangesNothingInLookModeOrOnceEveryRegionIsDone) {
  struct LookCase {
    int gamemode;
    int finished;
  };
  // The second row opens a level whose counts are already full but never calls completeLevel, so
  // the click still sounds, unlike the silent SaveComplete row of the button table.
  for (const LookCase& c : {LookCase{2, 10}, LookCase{1, 100}}) {
    GData::gamemode = c.gamemode;
    setCounts(c.finished, 100);
    openGame();
    const std::size_t before = mark();
    game->saveclick();
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"ui_button"});
    EXPECT_FALSE(GData::islookmode);
    EXPECT_EQ(toggleSprite(), "newui27");
  }
}

TEST_F(CtrlGameTest, TheScreenDoesNotOpenWithoutABoardOrARecord) {
  engine::LogCapture log;
  // Kept to be put back below; the same screen must then open, which shows that a refusal leaves
  // nothing behind.
  hotfix::Scene_Game* scene = GData::scene;
  GData::scene = nullptr;
  openGame();
  EXPECT_FALSE(game->isOpen());
  EXPECT_TRUE(log.contains("no board"));
  GData::scene = scene;
  auto record = GData::asmapdata;
  GData::asmapdata = nullptr;
  openGame();
  EXPECT_FALSE(game->isOpen());
  GData::asmapdata = record;
  openGame();
  EXPECT_TRUE(game->isOpen());
}

TEST_F(CtrlGameTest, AnOpeningShowsTheOpenedLevelsPercentNotThePreviousCountUp) {
  setCounts(100, 110);
  // The board's last report is made by hand: in play it would bring its next region into play
  // during the count-up, and one that is whole at once adds its tiles beyond the faked total.
  GData::gamemode = 2;
  openGame();
  record().finishcount = 110;
  game->completeLevel();
  driver.runFor(5.0f, 1.0f / 60.0f);
  ASSERT_EQ(game->TextProgress->text(), "100%");
  // The screen is still open from the finished level here, so this opening must replace its 100%
  // directly: 1 of 50 is 2%.
  setCounts(1, 50);
  openGame();
  EXPECT_EQ(game->TextProgress->text(), "2%");
  EXPECT_FLOAT_EQ(game->Imagebar->fillAmount(), 0.02f);
}

TEST_F(CtrlGameTest, ALevelWithNoTilesShowsZeroProgress) {
  setCounts(0, 0);
  openGame();
  EXPECT_FLOAT_EQ(game->Imagebar->fillAmount(), 0.0f);
  // The report computes the share again, so it needs the same guard against a total of 0 as the
  // opening.
  game->completeLevel();
  driver.step(1.0f / 60.0f);
  EXPECT_EQ(game->TextProgress->text(), "0%");
  EXPECT_FLOAT_EQ(game->Imagebar->fillAmount(), 0.0f);
}

TEST_F(CtrlGameTest, ABoardPlayedWithoutTheScreenEverOpenedStillOpensTheNextLevel) {
  ASSERT_EQ(game->go(), nullptr);  // never opened: no widgets made
  FW::FView::close<hotfix::Ctrl_Home>();
  // With all groups in cglist and the count at its total, the board finds no region left to play.
  for (const auto& g : record().am->groups) record().cglist.push_back(g.id);
  record().finishcount = record().allcount;
  // Every region recorded: the board finishes the level by itself after the reveal.
  GData::scene->startgame(GData::asmapdata);
  driver.runFor(4.0f, 1.0f / 60.0f);
  EXPECT_FALSE(game->isOpen());
  // The board's report reached a screen that has no widgets: it must record the completion without
  // touching them.
  EXPECT_TRUE(game->isComplete);
  // Here the board itself finished the level, so the next one is opened; after a completeLevel
  // called by hand it stays at 0.
  EXPECT_EQ(hotfix::Game_ADManage::getOpenType(GData::nextlevel), 1);
}

}  // namespace
