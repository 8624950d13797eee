// The region timer and the drag readout of the game screen, over the real "ViewGame" template.
// The level is opened in look mode so that the board plays no region of its own; a test that
// needs a region in play sets the board's flag itself.
#include "game/screens/Ctrl_GameTime.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameScreenFixture.h"
#include "engine/platform/Log.h"
#include "game/board/Scene_Box.h"
#include "game/data/Game_AD_Event.h"
#include "game/screens/Ctrl_GameMouseText.h"
#include "game/screens/Ctrl_GameTimeEvent.h"

namespace {

using hotfix::GData;
using hotfix::GameNewPlay;

// Prepares a chosen level and leaves the opening to each test, because some set the tutorial flag
// first. `timer` is null until openInLookMode has run, and it is a borrowed pointer that the game
// screen owns.
class CtrlGameTimeTest : public apptest::GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    chooseLevel(2);
  }
  void openInLookMode() {
    GData::gamemode = 2;
    openGame();
    ASSERT_TRUE(game->isOpen());
    timer = game->gametime.get();
  }
  void regionInPlay(bool on) { GData::scene->playing = on; }
  // Observes dialog requests through the log by counting the texts that mention the dialog's name.
  // The capture therefore has to exist before the action under test.
  static int requests(const engine::LogCapture& log) {
    const auto texts = log.texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
      return t.find("Ctrl_TipZengjiashijian") != std::string::npos;
    }));
  }
  hotfix::Ctrl_GameTime* timer = nullptr;
};

TEST_F(CtrlGameTimeTest, ARegionTimesOutAfter120SecondsAndAsksForTheAddTimeDialogOnce) {
  openInLookMode();
  regionInPlay(true);
  game->startPlay();
  engine::LogCapture log;
  // 240 steps of 0.5 s use up exactly 120 s. Zero still counts as running; the next step, to -0.5,
  // is the one that times out.
  driver.steps(240, 0.5f);
  EXPECT_FLOAT_EQ(timer->time, 0.0f);
  EXPECT_TRUE(timer->isplay);
  EXPECT_EQ(requests(log), 0);
  driver.step(0.5f);
  EXPECT_FLOAT_EQ(timer->time, -0.5f);
  EXPECT_FALSE(timer->isplay);
  EXPECT_EQ(GData::playtimeADType, 2);
  EXPECT_EQ(timer->TextTime->text(), "00:00");
  // Another 20 s must neither move the stopped time nor repeat the request.
  driver.steps(40, 0.5f);
  EXPECT_EQ(requests(log), 1);
  EXPECT_FLOAT_EQ(timer->time, -0.5f);
}

TEST_F(CtrlGameTimeTest, TheTutorialNeverRunsOutOfTime) {
  hotfix::GArchive::config.newplay = false;
  openInLookMode();
  regionInPlay(true);
  timer->setPlaying(true);
  engine::LogCapture log;
  // The 241st step brings 120 down to -0.5, and the tutorial then adds 60 instead of stopping,
  // which gives 59.5.
  driver.steps(241, 0.5f);
  EXPECT_FLOAT_EQ(timer->time, 59.5f);
  EXPECT_TRUE(timer->isplay);
  EXPECT_EQ(timer->animator->currentState(), "play");
  EXPECT_EQ(timer->TextTime->text(), "00:00");  // the text shows zero for that one frame
  EXPECT_EQ(requests(log), 0);
}

TEST_F(CtrlGameTimeTest, AResumeStartsTheCountdownOnlyWhileARegionIsInPlay) {
  openInLookMode();
  // Look mode, or between regions: a dialog closing must not start a countdown.
  FW::GlobalEventSystem::Trigger(hotfix::Ctrl_GameTimeEvent(true));
  EXPECT_FALSE(timer->isplay);
  // Longer than the full 120 s, so a countdown started by mistake could not go unnoticed.
  driver.runFor(130.0f, 0.5f);
  EXPECT_FLOAT_EQ(timer->time, 120.0f);
  regionInPlay(true);
  FW::GlobalEventSystem::Trigger(hotfix::Ctrl_GameTimeEvent(true));
  EXPECT_TRUE(timer->isplay);
  FW::GlobalEventSystem::Trigger(hotfix::Ctrl_GameTimeEvent(false));
  EXPECT_FALSE(timer->isplay);
}

TEST_F(CtrlGameTimeTest, ATimeAdvertAddsAMinuteToWhateverIsLeft) {
  openInLookMode();
  regionInPlay(true);
  // Just below zero and stopped, as after a time-out.
  timer->time = -0.01f;
  timer->isplay = false;
  // Neither a successful advert of another type nor a failed time advert may touch the timer.
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(true, hotfix::Game_AD_Type::tishi, ""));
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(false, hotfix::Game_AD_Type::time, ""));
  EXPECT_FLOAT_EQ(timer->time, -0.01f);
  EXPECT_FALSE(timer->isplay);
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(true, hotfix::Game_AD_Type::time, ""));
  // The 60 s are added to the remainder, not set in its place: -0.01 becomes 59.99.
  EXPECT_FLOAT_EQ(timer->time, 59.99f);
  EXPECT_TRUE(timer->isplay);
  EXPECT_EQ(timer->animator->currentState(), "play");
  // Outside play the minute is kept but the countdown stays paused.
  regionInPlay(false);
  // The advert above started the countdown, so it is stopped by hand; staying false then shows
  // that the next advert did not restart it.
  timer->isplay = false;
  FW::GlobalEventSystem::Trigger(hotfix::Game_AD_Event(true, hotfix::Game_AD_Type::time, ""));
  EXPECT_FLOAT_EQ(timer->time, 119.99f);
  EXPECT_FALSE(timer->isplay);
}

TEST_F(CtrlGameTimeTest, TheAddTimeButtonPausesAndAsksForTheDialogOutsideTheTutorial) {
  openInLookMode();
  // Both starting states are tried, so that a button that merely toggled the countdown would fail.
  for (bool running : {true, false}) {
    timer->isplay = running;
    // Starts from the value a time-out leaves, so the 1 expected below must come from the click.
    GData::playtimeADType = 2;
    engine::LogCapture log;
    const std::size_t before = FW::FSound::effects().size();
    timer->addtimeClick();
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"ui_button"});
    EXPECT_FALSE(timer->isplay);
    EXPECT_EQ(GData::playtimeADType, 1);
    EXPECT_EQ(requests(log), 1);
  }
}

TEST_F(CtrlGameTimeTest, TheAddTimeButtonInTheTutorialFollowsTheSteps) {
  hotfix::GArchive::config.newplay = false;
  openInLookMode();
  struct StepCase {
    int step;
    float before;
    float after;
    int stepAfter;
  };
  // Step 8 ignores the click, and step 9 grants 60 s and moves on to step 10. At step 10 a time of
  // 590 still gains the minute while 650 does not, and step 14 grants it at 599 without advancing.
  for (const StepCase& c : std::vector<StepCase>{
           {8, 100, 100, 8}, {9, 100, 160, 10}, {10, 590, 650, 10}, {10, 650, 650, 10}, {14, 599, 659, 14}}) {
    GameNewPlay::step = c.step;
    timer->time = c.before;
    engine::LogCapture log;
    const std::size_t before = FW::FSound::effects().size();
    timer->addtimeClick();
    EXPECT_EQ(soundsSince(before), std::vector<std::string>{"ui_button"}) << "step " << c.step;
    EXPECT_FLOAT_EQ(timer->time, c.after) << "step " << c.step;
    EXPECT_EQ(GameNewPlay::step, c.stepAfter) << "step " << c.step;
    EXPECT_EQ(requests(log), 0);
  }
}

TEST_F(CtrlGameTimeTest, TheReadoutCountsTheSpannedCellsAndTintsThemByTheNumber) {
  openInLookMode();
  const hotfix::Ctrl_GameMouseText& gmt = *game->gmt;
  struct TintCase {
    int cells;
    int number;
    bool error;
    engine::Color expected;
  };
  // With 6 cells, an equal number gives color2, a larger one color1 and a smaller one color3; 0
  // counts as no number and gives color1. An error outranks all of these, even a matching number.
  for (const TintCase& c : std::vector<TintCase>{{6, 6, false, gmt.color2},
                                                 {6, 8, false, gmt.color1},
                                                 {6, 4, false, gmt.color3},
                                                 {6, 0, false, gmt.color1},
                                                 {6, 6, true, gmt.color3},
                                                 {1, 0, true, gmt.color3}}) {
    const engine::Color got = gmt.tintFor(c.cells, c.number, c.error);
    EXPECT_TRUE(got.r == c.expected.r && got.g == c.expected.g && got.b == c.expected.b)
        << c.cells << " cells, number " << c.number << (c.error ? ", error" : "");
  }
}

TEST_F(CtrlGameTimeTest, TheReadoutFollowsTheBoxInProgressBesideThePointer) {
  openInLookMode();
  engine::Node* label = game->boxtext.get();
  // With no box in progress the label has to be hidden.
  driver.step(0.02f);
  EXPECT_FALSE(label->activeSelf());

  hotfix::Scene_Box box;
  box.drawsx = 5;
  box.drawsy = 2;
  box.drawex = 3;  // dragged to the left and down: 3 x 2 cells
  box.drawey = 1;
  box.Textvalue = 6;
  // The scene gets a bare pointer to a local object, so it must be cleared before this test ends.
  GData::scene->box = &box;
  driver.moveTo({270, 480});  // the middle of the screen: the root rectangle's origin
  driver.step(0.02f);
  EXPECT_TRUE(label->activeSelf());
  // Both end cells count: 5 to 3 spans three columns and 2 to 1 two rows, hence 6. That equals the
  // box's number, so the tint below is color2.
  EXPECT_EQ(game->gmt->Textvalue->text(), "6");
  const engine::Color tint = game->gmt->Imageicon->color();
  EXPECT_FLOAT_EQ(tint.g, game->gmt->color2.g);
  // With the pointer at the origin, the label's position is its bare offset from the pointer.
  EXPECT_NEAR(label->localPosition().x, -110.0f, 0.01f);
  EXPECT_NEAR(label->localPosition().y, 110.0f, 0.01f);

  // One cell pressed, nothing dragged yet.
  box.drawex = box.drawsx;
  box.drawey = box.drawsy;
  box.Textvalue = 0;
  driver.step(0.02f);
  // The readout shows the spanned cells, not the box's number, which is 0 here; equal start and
  // end still make one cell.
  EXPECT_EQ(game->gmt->Textvalue->text(), "1");
  GData::scene->box = nullptr;
  driver.step(0.02f);
  EXPECT_FALSE(label->activeSelf());
}

}  // namespace
