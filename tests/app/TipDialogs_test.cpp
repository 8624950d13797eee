// The five dialogs of layer 7 in the real game over the real package: every reward flow by taps
// on their buttons, checked in the record files (read back with the game's reader) and in the
// events they raise; the Android advert path through the simulated SDK; screenshots of each
// dialog on a tall and a wide window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "tests/common/ImageShown.h"
#include "engine/platform/Log.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Level.h"
#include "game/data/Game_AD_Event.h"
#include "game/screens/Ctrl_GameTimeEvent.h"
#include "game/screens/Ctrl_TipADBase.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/Ctrl_TipXiufushibai.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "sdk/MarvekSDKManager.h"
#include "tests/common/AsAndroid.h"

namespace {

using namespace hotfix;

// Every Game_AD_Event and Ctrl_GameTimeEvent raised, as texts in the order they came:
// "ad 3" for an advert of type 3, "time on" / "time off" for the timer.
class EventLog {
 public:
  // Both handlers are members with initialisers, so they exist before this body runs. They append
  // to the same vector, which keeps the order across the two event types: a test can tell an
  // advert paid before the timer resumed from one paid after.
  EventLog() {
    FW::GlobalEventSystem::Subscribe(ad_);
    FW::GlobalEventSystem::Subscribe(time_);
  }
  // The handlers capture this, so no event may reach them once events has been destroyed.
  ~EventLog() {
    FW::GlobalEventSystem::Unsubscribe(ad_);
    FW::GlobalEventSystem::Unsubscribe(time_);
  }
  // Holds everything since construction or the last clear(). Tests clear it just before the step
  // whose events they compare.
  std::vector<std::string> events;

 private:
  // The level id follows the type number without a space: type 3 with an empty id gives "ad 3",
  // with the id lv1_2 it would give "ad 3lv1_2". An unrewarded advert or an unexpected id
  // therefore fails a comparison with "ad 3".
  FW::EventHandler<Game_AD_Event> ad_ = FW::EventHandler<Game_AD_Event>::fromCallable([this](const Game_AD_Event& e) {
    events.push_back(std::string(e.ret ? "ad " : "no ad ") + std::to_string(static_cast<int>(e.type)) + e.levelid);
  });
  FW::EventHandler<Ctrl_GameTimeEvent> time_ = FW::EventHandler<Ctrl_GameTimeEvent>::fromCallable(
      [this](const Ctrl_GameTimeEvent& e) { events.push_back(e.playtime ? "time on" : "time off"); });
};

using Strings = std::vector<std::string>;

// Reads the saved record, not the game's copy in memory. A record that was never written comes
// back as Game_AD{}, so comparing with Game_AD{} means "no advert counted" in either case.
Game_AD storedAD() { return GArchive::read<Game_AD>("gameaddata").value_or(Game_AD{}); }
// Unlike storedAD, this leaves a missing record visible as an empty optional. Tests that use -> on
// the result depend on a stamina record having been saved before.
std::optional<Game_Tili> storedTili() { return GArchive::read<Game_Tili>("gametilidata"); }

class TipDialogsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so every test of this fixture starts
  // from a game that has reached the home view.
  void SetUp() override { ASSERT_TRUE(game.reachHome()); }

  template <class V>
  V* view() {
    return FW::FView::getView<V>();
  }
  // Uses EXPECT because GoogleTest's ASSERT macros return without a value and so cannot stand in a
  // function that returns a pointer. One frame passes before the caller taps. Tests keep the
  // pointer from a first opening and use it after later ones, so they rely on getView returning
  // the same object each time.
  template <class V>
  V* openDialog() {
    FW::FView::open<V>();
    V* v = view<V>();
    EXPECT_TRUE(v->isOpen());
    game.driver().step();
    return v;
  }
  // Today's stamina record as the home view would have restored it, with these values.
  void setTili(int tili, int wxtlcount, bool haswx = false) {
    // Changes these three fields only and then saves, so the game's copy and the stored record
    // start out equal and a later storedTili() shows what the dialog itself changed.
    TiliManage::tili.tili = tili;
    TiliManage::tili.wxtlcount = wxtlcount;
    TiliManage::tili.haswx = haswx;
    TiliManage::save();
  }

  // A level set up as the level list sets it up, with the tutorial behind the player.
  void setUpLevel() {
    GArchive::config.newplay = true;
    // creategamedata is given levelvo, so the names must be set before it is called.
    GData::levelvo->levelname = GData::levelvo->resname = "lv1_2";
    GData::nextlevel = "lv1_3";
    GData::asmapdata = Tools::creategamedata(*GData::levelvo);
    // A fatal failure here leaves only this helper; the calling test goes on.
    ASSERT_NE(GData::asmapdata, nullptr);
  }
  Ctrl_Game* gameScreen() { return view<Ctrl_Game>(); }
  // Opens the game screen and waits for its first region to be in play.
  void playLevel() {
    setUpLevel();
    FW::FView::close<Ctrl_Home>();
    FW::FView::open<Ctrl_Game>();
    ASSERT_TRUE(gameScreen()->isOpen());
    // Waits at most 300 frames of 0.02 s, which is 6 s of game time, and stops at the first frame
    // with isplay set. The check after the loop tells success from running out of frames.
    for (int i = 0; i < 300 && !gameScreen()->gametime->isplay; ++i) game.driver().step(0.02f);
    ASSERT_TRUE(gameScreen()->gametime->isplay);
  }

  // Members are built in this order and destroyed in reverse, so the log listens during SetUp and
  // stops before the game goes away. The hint dialog test compares events without clearing first,
  // which also requires that reaching the home view raises neither event.
  apptest::GameFixture game;
  EventLog log;
};

TEST_F(TipDialogsTest, TheHintDialogPausesTheTimerWhileOpenAndPaysOneAdvertForTheHint) {
  auto* tip = openDialog<Ctrl_TipHuodetishi>();
  EXPECT_EQ(tip->go()->parent()->name(), "layer_7");
  game.tap(tip->Button1);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_EQ(log.events, (Strings{"time off", "time on"}));

  log.events.clear();
  openDialog<Ctrl_TipHuodetishi>();
  game.tap(tip->Button2);
  EXPECT_FALSE(tip->isOpen());
  // The hint is paid before the timer resumes.
  EXPECT_EQ(log.events, (Strings{"time off", "ad 3", "time on"}));
  // Two openings, one advert: leaving with Button1 the first time counted nothing.
  EXPECT_EQ(storedAD().tishiADCount, 1u);
}

// playtimeADType selects what Button1 does. With 1 the level still has time, so the timer resumes.
// With 2 the time is out, so the repair dialog opens and no timer event is raised.
TEST_F(TipDialogsTest, TheAddTimeDialogResumesTheTimerOrLeadsToTheRepairFailedDialog) {
  struct Case {
    int playtimeADType;
    Strings events;
    bool repairOpens;
  };
  for (const Case& c : {Case{1, {"time on"}, false}, Case{2, {}, true}}) {
    GData::playtimeADType = c.playtimeADType;
    log.events.clear();
    auto* tip = openDialog<Ctrl_TipZengjiashijian>();
    game.tap(tip->Button1);
    EXPECT_FALSE(tip->isOpen());
    EXPECT_EQ(log.events, c.events) << c.playtimeADType;
    EXPECT_EQ(view<Ctrl_TipXiufushibai>()->isOpen(), c.repairOpens) << c.playtimeADType;
    // Runs after both cases, so the repair dialog opened by case 2 is gone before the advert part
    // checks that it stays closed.
    view<Ctrl_TipXiufushibai>()->close();
  }
  EXPECT_EQ(storedAD(), Game_AD{}) << "going back counts no advert";

  log.events.clear();
  // playtimeADType is still 2 from the last case, so this also shows that a paid advert does not
  // lead on to the repair dialog.
  auto* tip = openDialog<Ctrl_TipZengjiashijian>();
  game.tap(tip->Button2);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_FALSE(view<Ctrl_TipXiufushibai>()->isOpen());
  // One event only: in this flow the dialog raises no "time on" besides the advert event.
  EXPECT_EQ(log.events, Strings{"ad 4"});
  EXPECT_EQ(storedAD().timeADCount, 1u);
}

TEST_F(TipDialogsTest, StaminaBarAdvertsFillTheKeyMarksAndTheFifthMakesStaminaUnlimited) {
  GData::playtiliADType = 1;
  // Must come before the opening, as the dialog is expected to show three marks at once for the
  // count of 3.
  setTili(1, 3);
  auto* tip = openDialog<Ctrl_TipWuxiantili>();
  // Points at the dialog's own handles, so shownKeys reads the present state of the marks at each
  // call.
  const engine::Handle<engine::Node>* keys[] = {&tip->Imagekey1, &tip->Imagekey2, &tip->Imagekey3, &tip->Imagekey4,
                                                &tip->Imagekey5};
  auto shownKeys = [&] {
    int n = 0;
    for (auto* k : keys) n += (*k)->activeSelf();
    return n;
  };
  EXPECT_EQ(shownKeys(), 3);
  EXPECT_TRUE(tip->Button2->interactable());

  struct Step {
    int tili, wxtlcount;
    bool haswx, buttonOn;
  };
  // The dialog stays open between adverts. From stamina 1 and count 3, the first tap gives 2 and
  // 4; the second gives 3 and 5, which sets haswx and turns the button off.
  for (const Step& s : {Step{2, 4, false, true}, Step{3, 5, true, false}}) {
    game.tap(tip->Button2);
    EXPECT_TRUE(tip->isOpen());
    const std::optional<Game_Tili> stored = storedTili();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->tili, s.tili);
    EXPECT_EQ(stored->wxtlcount, s.wxtlcount);
    EXPECT_EQ(stored->haswx, s.haswx);
    EXPECT_EQ(shownKeys(), s.wxtlcount);
    EXPECT_EQ(tip->Button2->interactable(), s.buttonOn);
  }
  EXPECT_EQ(log.events, (Strings{"ad 1", "ad 1"}));
  EXPECT_EQ(storedAD().tiliADCount, 2u);

  // No sixth advert: the button is off, also at the next opening.
  game.tap(tip->Button2);
  game.tap(tip->Button1);
  EXPECT_FALSE(tip->isOpen());
  openDialog<Ctrl_TipWuxiantili>();
  EXPECT_FALSE(tip->Button2->interactable());
  game.tap(tip->Button2);
  EXPECT_EQ(storedAD().tiliADCount, 2u);
  EXPECT_EQ(storedTili()->tili, 3);
}

// Stamina 2 pays and leaves 1. With haswx the restart is free, so 0 stays 0. With 0 and no haswx
// nothing is spent and the stamina dialog opens above the repair dialog.
TEST_F(TipDialogsTest, TheRepairFailedRestartSpendsOneStaminaOrAsksForAnAdvert) {
  setUpLevel();
  struct Case {
    const char* name;
    int tili;
    bool haswx;
    int tiliAfter;
    bool staminaDialog;
  };
  // "no stamina" has to stay last: the part after the loop goes on with the two dialogs that this
  // case leaves open.
  for (const Case& c : {Case{"two stamina", 2, false, 1, false}, Case{"unlimited", 0, true, 0, false},
                        Case{"no stamina", 0, false, 0, true}}) {
    setTili(c.tili, 0, c.haswx);
    auto* repair = openDialog<Ctrl_TipXiufushibai>();
    game.tap(repair->Button2);
    EXPECT_EQ(TiliManage::tili.tili, c.tiliAfter) << c.name;
    EXPECT_EQ(storedTili()->tili, c.tiliAfter) << c.name;
    EXPECT_EQ(view<Ctrl_TipWuxiantili>()->isOpen(), c.staminaDialog) << c.name;
    EXPECT_EQ(repair->isOpen(), c.staminaDialog) << c.name << ": the repair dialog stays beneath the stamina dialog";
    EXPECT_EQ(gameScreen()->isOpen(), !c.staminaDialog) << c.name << ": the level starts again";
    if (c.staminaDialog) {
      EXPECT_EQ(GData::playtiliADType, 3);
    }
    // Closes the restarted level, so that the next case's check of the game screen sees only its
    // own result.
    gameScreen()->close();
  }

  // The advert in the stamina dialog pays for the restart: both dialogs close, no stamina spent.
  auto* stamina = view<Ctrl_TipWuxiantili>();
  game.tap(stamina->Button2);
  EXPECT_FALSE(stamina->isOpen());
  EXPECT_FALSE(view<Ctrl_TipXiufushibai>()->isOpen());
  EXPECT_TRUE(gameScreen()->isOpen());
  EXPECT_EQ(storedTili()->tili, 0);
  EXPECT_EQ(storedTili()->wxtlcount, 1);
  EXPECT_EQ(storedAD().tiliADCount, 1u);
  EXPECT_EQ(log.events, Strings{}) << "only the stamina bar's flow raises the stamina event";
}

TEST_F(TipDialogsTest, TheLevelListStaminaAdvertEntersWithoutSpendingStamina) {
  // Type 2 is the way in from the level list: the advert raises the count from 2 to 3 and opens
  // the level, while stamina stays 0 and no event is raised.
  GData::playtiliADType = 2;
  setTili(0, 2);
  setUpLevel();
  auto* tip = openDialog<Ctrl_TipWuxiantili>();
  game.tap(tip->Button2);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_TRUE(gameScreen()->isOpen());
  EXPECT_EQ(storedTili()->tili, 0);
  EXPECT_EQ(storedTili()->wxtlcount, 3);
  EXPECT_EQ(log.events, Strings{});
}

TEST_F(TipDialogsTest, TheUnlockAdvertUnlocksTheLevelForGood) {
  setUpLevel();
  // Changed after setUpLevel, so the map data and resname still belong to lv1_2 while the unlock
  // is recorded under levelname, lv1_4.
  GData::levelvo->levelname = "lv1_4";
  auto* tip = openDialog<Ctrl_TipJiesuoguanqia>();
  game.tap(tip->Button1);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_EQ(storedAD(), Game_AD{});

  openDialog<Ctrl_TipJiesuoguanqia>();
  game.tap(tip->Button2);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_TRUE(gameScreen()->isOpen()) << "entered without stamina";
  // No setTili in this test: 3 is the stamina that start-up left, and entering through the unlock
  // advert must not lower it.
  EXPECT_EQ(storedTili()->tili, 3);
  const Game_AD stored = storedAD();
  EXPECT_EQ(stored.levelADCount, 1u);
  EXPECT_TRUE(stored.adidlist.contains("lv1_4"));
  // Empties the copy in memory and loads it again, so getOpenType answers from the saved record.
  // Without this the check would pass even if the unlock had never been written.
  Game_ADManage::ad = {};
  Game_ADManage::read();
  EXPECT_EQ(Game_ADManage::getOpenType("lv1_4"), 2);
}

TEST_F(TipDialogsTest, TheRegionTimerStandsStillWhileTheHintDialogIsOpen) {
  playLevel();
  Ctrl_Game& screen = *gameScreen();
  game.tap(screen.ButtonTips);
  auto* tip = view<Ctrl_TipHuodetishi>();
  ASSERT_TRUE(tip->isOpen());
  const float paused = screen.gametime->time;
  game.driver().runFor(3.0f, 0.05f);
  // Exact equality is intended: not one of the 60 frames may take time off the countdown.
  EXPECT_EQ(screen.gametime->time, paused);
  game.tap(tip->Button2);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_TRUE(screen.hastishi);
  EXPECT_TRUE(GData::scene->tipsbox->node()->activeSelf()) << "the paid hint shows";
  game.driver().runFor(1.0f, 0.05f);
  // One second of frames must take off more than 0.9 s; the 0.1 s of slack allows for frame steps
  // and rounding.
  EXPECT_LT(screen.gametime->time, paused - 0.9f);
  // Paid for the region: the next tap shows a hint without the dialog.
  game.tap(screen.ButtonTips);
  EXPECT_FALSE(tip->isOpen());
}

TEST_F(TipDialogsTest, TheTimeOutLeadsToTheRepairFailedDialogWhoseRestartStartsTheLevelAgain) {
  setTili(2, 0);
  playLevel();
  Ctrl_Game& screen = *gameScreen();
  // 121 s in frames of 0.05 s is enough to run the countdown out. The game then opens the add-time
  // dialog by itself and sets playtimeADType to 2, which the other add-time tests set by hand.
  game.driver().runFor(121.0f, 0.05f);
  auto* addTime = view<Ctrl_TipZengjiashijian>();
  ASSERT_TRUE(addTime->isOpen());
  EXPECT_EQ(GData::playtimeADType, 2);
  EXPECT_FALSE(screen.gametime->isplay);
  game.tap(addTime->Button1);
  auto* repair = view<Ctrl_TipXiufushibai>();
  ASSERT_TRUE(repair->isOpen());
  game.driver().runFor(1.0f, 0.05f);
  EXPECT_LT(screen.gametime->time, 0) << "the timer stays stopped beneath the dialog";
  game.tap(repair->Button2);
  EXPECT_FALSE(repair->isOpen());
  EXPECT_EQ(storedTili()->tili, 1);
  EXPECT_TRUE(screen.isOpen());
  EXPECT_EQ(screen.gametime->time, Ctrl_GameTime::maxtime) << "the level starts again";

  // The time advert adds 60 s to what is left and the countdown goes on.
  for (int i = 0; i < 300 && !screen.gametime->isplay; ++i) game.driver().step(0.02f);
  game.tap(screen.gametime->ButtonTimeAD);
  ASSERT_TRUE(addTime->isOpen());
  EXPECT_EQ(GData::playtimeADType, 1);
  const float left = screen.gametime->time;
  game.tap(addTime->Button2);
  EXPECT_FALSE(addTime->isOpen());
  // The tolerance of 0.05 s is one frame of the size used for the long runs, as the countdown may
  // move a little while the tap is handled.
  EXPECT_NEAR(screen.gametime->time, left + 60, 0.05f);
  EXPECT_TRUE(screen.gametime->isplay);
  EXPECT_EQ(storedAD().timeADCount, 1u);
}

TEST_F(TipDialogsTest, TheRepairFailedBackButtonLeavesForTheLevelListWithTheBoardHidden) {
  playLevel();
  auto* repair = openDialog<Ctrl_TipXiufushibai>();
  game.tap(repair->Button1);
  EXPECT_FALSE(repair->isOpen());
  EXPECT_FALSE(gameScreen()->isOpen());
  // The grid is reached through GData::scene, not through the game screen, so a closed screen
  // alone does not prove that the board is hidden.
  EXPECT_FALSE(GData::scene->grid->node()->activeSelf());
}

// On Android the advert answers frames later through the SDK bridge.
class AndroidTipDialogsTest : public TipDialogsTest {
 protected:
  // The base runs first, so the game reaches the home view by the desktop chain, without the SDK
  // initialisation and login that start-up waits for on Android. Only the adverts then go through
  // the simulated SDK.
  void SetUp() override {
    TipDialogsTest::SetUp();
    android.emplace(std::string(sdk::MarvekSDKManager::ObjectName));
  }
  void TearDown() override { android.reset(); }
  // Steps of 0.05 s: 30 frames are 1.5 s and 40 frames are 2 s, both longer than the bridge's wait
  // of 0.5 s.
  void frames(int n) {
    for (int i = 0; i < n; ++i) game.driver().step(0.05f);
  }
  int advertCalls() const {
    int n = 0;
    for (const auto& call : android->sdk().calls()) n += call.method == "PlayAD";
    return n;
  }
  // Optional, so that it can be created after the base SetUp instead of together with the fixture.
  std::optional<testsupport::AsAndroid> android;
};

TEST_F(AndroidTipDialogsTest, RepeatedTapsWhileTheAdvertAnswersPayOnce) {
  using testsupport::SimulatedSdk;
  // One PlayAD call gets two reward answers, one before the resume and one after it. Together with
  // the repeated taps this gives two ways to be paid twice, and both must come to a single reward.
  android->sdk().onCall("PlayAD", {{SimulatedSdk::pause(), SimulatedSdk::idle(), SimulatedSdk::answer("OnSDKAD", "0"),
                                    SimulatedSdk::idle(), SimulatedSdk::resume(), SimulatedSdk::idle(),
                                    SimulatedSdk::answer("OnSDKAD", "0")}});
  auto* tip = openDialog<Ctrl_TipHuodetishi>();
  // Drops the "time off" raised by the opening, so only the advert and the resumed timer remain to
  // compare.
  log.events.clear();
  for (int i = 0; i < 3; ++i) game.tap(tip->Button2);
  EXPECT_TRUE(tip->waitingAD());
  frames(40);  // the answers, the resume and the bridge's 0.5 s wait
  for (int i = 0; i < 2; ++i) game.tap(tip->Button2);  // the dialog has closed: nothing more
  frames(20);
  EXPECT_EQ(advertCalls(), 1);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_EQ(log.events, (Strings{"ad 3", "time on"}));
  EXPECT_EQ(storedAD().tishiADCount, 1u);
}

TEST_F(AndroidTipDialogsTest, AnUnrewardedAdvertCountsNothingAndMayBeAskedAgain) {
  using testsupport::SimulatedSdk;
  // The first PlayAD pauses and resumes without any OnSDKAD answer, which must end the wait
  // unpaid; the second call is rewarded.
  android->sdk().onCall("PlayAD", {{SimulatedSdk::pause(), SimulatedSdk::resume()},
                                   {SimulatedSdk::answer("OnSDKAD", "0")}});
  GData::playtimeADType = 1;
  auto* tip = openDialog<Ctrl_TipZengjiashijian>();
  game.tap(tip->Button2);
  frames(30);
  EXPECT_TRUE(tip->isOpen());
  EXPECT_FALSE(tip->waitingAD());
  EXPECT_EQ(storedAD(), Game_AD{});
  EXPECT_EQ(log.events, Strings{});

  game.tap(tip->Button2);
  frames(30);
  EXPECT_EQ(advertCalls(), 2);
  EXPECT_FALSE(tip->isOpen());
  EXPECT_EQ(log.events, Strings{"ad 4"});
  EXPECT_EQ(storedAD().timeADCount, 1u);
}

TEST_F(AndroidTipDialogsTest, AnAdvertThatNeverAnswersLeavesTheDialogUsableAfterReopening) {
  // The first call gets no reply at all, not even a resume, so the dialog is still waiting after
  // 1.5 s. Closing and reopening it is what clears waitingAD and lets the second advert be asked
  // for.
  android->sdk().onCall("PlayAD", {{}, {testsupport::SimulatedSdk::answer("OnSDKAD", "0")}});
  GData::playtiliADType = 1;
  setTili(0, 0);
  auto* tip = openDialog<Ctrl_TipWuxiantili>();
  game.tap(tip->Button2);
  frames(30);
  EXPECT_TRUE(tip->waitingAD());
  game.tap(tip->Button1);
  openDialog<Ctrl_TipWuxiantili>();
  EXPECT_FALSE(tip->waitingAD());
  game.tap(tip->Button2);
  frames(30);
  EXPECT_EQ(advertCalls(), 2);
  EXPECT_EQ(storedTili()->tili, 1);
  EXPECT_EQ(storedTili()->wxtlcount, 1);
}

// An advert answer that comes after the player left its dialog with the back button: it pays
// nothing and acts on no view (no timer started under another dialog, no list closed, no game
// opened), for every advert dialog in the context the game opens it in.
struct LateAnswerCase {
  // Also becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  bool play;          // the level is in play beneath the dialog
  bool timerStopped;  // the countdown stays stopped once the dialog has gone
  // Opens the dialog in its context and returns it.
  Ctrl_TipADBase* (*open)(apptest::GameFixture&);
};

// GoogleTest finds this by argument type and prints the name; otherwise it would show the struct's
// bytes.
void PrintTo(const LateAnswerCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class LateAdvertAnswerTest : public AndroidTipDialogsTest, public ::testing::WithParamInterface<LateAnswerCase> {};

TEST_P(LateAdvertAnswerTest, PaysNothingAndActsOnNoView) {
  using testsupport::SimulatedSdk;
  // The two idle steps hold the answer back, so the player can leave with Button1 while the advert
  // is still pending.
  android->sdk().onCall("PlayAD", {{SimulatedSdk::pause(), SimulatedSdk::idle(), SimulatedSdk::idle(),
                                    SimulatedSdk::answer("OnSDKAD", "0"), SimulatedSdk::resume()}});
  // Zero stamina makes any payment show up, and the stamina_for_restart case needs it for the
  // repair dialog to ask for an advert.
  setTili(0, 0);
  if (GetParam().play) {
    playLevel();
  } else {
    setUpLevel();
  }
  Ctrl_TipADBase* dialog = GetParam().open(game);
  ASSERT_TRUE(dialog->isOpen());
  auto openViews = [] {
    std::vector<const FW::ViewBase*> out;
    for (const auto& v : FW::FView::views())
      if (v->isOpen()) out.push_back(v.get());
    return out;
  };
  game.tap(dialog->Button2);
  ASSERT_TRUE(dialog->waitingAD());
  game.tap(dialog->Button1);
  ASSERT_FALSE(dialog->isOpen());
  // Taken after the dialog has closed, so a view opened by Button1 itself, such as the repair
  // dialog after a time-out, counts as expected. Only what the late answer does can make a
  // difference.
  const auto before = openViews();
  log.events.clear();
  frames(40);  // the advert's answer, the resume and the bridge's 0.5 s wait
  EXPECT_EQ(advertCalls(), 1);
  EXPECT_EQ(openViews(), before);
  EXPECT_EQ(log.events, Strings{});
  EXPECT_EQ(storedAD(), Game_AD{});
  EXPECT_EQ(storedTili()->tili, 0);
  EXPECT_EQ(storedTili()->wxtlcount, 0);
  if (GetParam().play) {
    if (GetParam().timerStopped) {
      EXPECT_FALSE(gameScreen()->gametime->isplay) << "no countdown beneath the next dialog";
      EXPECT_LT(gameScreen()->gametime->time, 0) << "the time stays out";
    }
    EXPECT_FALSE(gameScreen()->hastishi);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, LateAdvertAnswerTest,
    ::testing::Values(
        LateAnswerCase{"hint", true, false, [](apptest::GameFixture&) -> Ctrl_TipADBase* {
                         FW::FView::open<Ctrl_TipHuodetishi>();
                         return FW::FView::getView<Ctrl_TipHuodetishi>();
                       }},
        LateAnswerCase{"time_out", true, true, [](apptest::GameFixture& g) -> Ctrl_TipADBase* {
                         g.driver().runFor(121.0f, 0.05f);  // the time runs out
                         return FW::FView::getView<Ctrl_TipZengjiashijian>();
                       }},
        LateAnswerCase{"unlock", false, false, [](apptest::GameFixture&) -> Ctrl_TipADBase* {
                         FW::FView::open<Ctrl_TipJiesuoguanqia>();
                         return FW::FView::getView<Ctrl_TipJiesuoguanqia>();
                       }},
        LateAnswerCase{"stamina_from_level_list", false, false, [](apptest::GameFixture&) -> Ctrl_TipADBase* {
                         // Set before the opening, so that the dialog acts as it does when opened
                         // from the level list.
                         GData::playtiliADType = 2;
                         FW::FView::open<Ctrl_TipWuxiantili>();
                         return FW::FView::getView<Ctrl_TipWuxiantili>();
                       }},
        LateAnswerCase{"stamina_for_restart", true, true, [](apptest::GameFixture& g) -> Ctrl_TipADBase* {
                         g.driver().runFor(121.0f, 0.05f);                            // time out
                         g.tap(FW::FView::getView<Ctrl_TipZengjiashijian>()->Button1);  // no time
                         g.tap(FW::FView::getView<Ctrl_TipXiufushibai>()->Button2);     // no stamina
                         return FW::FView::getView<Ctrl_TipWuxiantili>();
                       }}),
    [](const auto& param) { return std::string(param.param.name); });

// Gives each dialog type a plain function of the same signature, so that different types fit in
// one table of Dialog entries.
template <class V>
FW::ViewBase* opened() {
  FW::FView::open<V>();
  return FW::FView::getView<V>();
}

// Each dialog over the view it opens above, on a tall and a wide window.
class TipDialogPictures : public ::testing::TestWithParam<apptest::WindowSize> {};

TEST_P(TipDialogPictures, EachDialogIsDrawnOverTheViewBeneathIt) {
  // The window size comes from the parameter and is needed to construct the game, so this test
  // builds its own instead of using TipDialogsTest.
  apptest::GameFixture game(GetParam());
  ASSERT_TRUE(game.reachHome());
  TiliManage::tili.wxtlcount = 2;
  struct Dialog {
    const char* name;
    FW::ViewBase* (*open)();
  };
  auto shoot = [&](const Dialog& d) {
    // Starts capturing before the opening, so that messages about the dialog's template logged
    // while it is built are caught.
    engine::LogCapture captured;
    FW::ViewBase* v = d.open();
    ASSERT_TRUE(v->isOpen()) << d.name;
    EXPECT_FALSE(captured.contains(std::string("template \"") + d.name)) << ::testing::PrintToString(captured.texts());
    auto* tip = dynamic_cast<Ctrl_TipBase*>(v);
    ASSERT_TRUE(tip && tip->ImageIcon && tip->Button1 && tip->Button2) << d.name;
    const engine::Bitmap frame = game.screenshot(std::string("dialog_") + d.name);
    for (const auto* button : {&tip->Button1, &tip->Button2}) {
      const engine::Image* image = testsupport::imageOf(*button);
      ASSERT_NE(image, nullptr) << d.name;
      EXPECT_GE(testsupport::shownShare(frame, *image), 0.3f) << d.name << ": " << image->node()->name() << " drawn on top";
    }
    // Closes the dialog, so that the next picture shows only its own dialog over the view beneath.
    v->close();
  };

  // Over the level list.
  FW::FView::close<Ctrl_Home>();
  // The level list is opened for a chosen bag, so indexbag is set first; at(0) throws if the
  // configuration has no bags.
  GData::indexbag = &GData::bagconfig->bags.at(0);
  FW::FView::open<Ctrl_Level>();
  for (const Dialog& d : {Dialog{"ViewTipJiesuoguanqia", &opened<Ctrl_TipJiesuoguanqia>},
                          Dialog{"ViewTipWuxiantili", &opened<Ctrl_TipWuxiantili>}})
    shoot(d);

  // Over the game screen with a region in play.
  GArchive::config.newplay = true;
  GData::levelvo->levelname = GData::levelvo->resname = "lv1_2";
  GData::asmapdata = Tools::creategamedata(*GData::levelvo);
  ASSERT_NE(GData::asmapdata, nullptr);
  FW::FView::close<Ctrl_Level>();
  FW::FView::open<Ctrl_Game>();
  auto* screen = FW::FView::getView<Ctrl_Game>();
  for (int i = 0; i < 300 && !screen->gametime->isplay; ++i) game.driver().step(0.02f);
  for (const Dialog& d : {Dialog{"ViewTipHuodetishi", &opened<Ctrl_TipHuodetishi>},
                          Dialog{"ViewTipZengjiashijian", &opened<Ctrl_TipZengjiashijian>},
                          Dialog{"ViewTipXiufushibai", &opened<Ctrl_TipXiufushibai>}})
    shoot(d);
}

INSTANTIATE_TEST_SUITE_P(Windows, TipDialogPictures,
                         ::testing::Values(apptest::WindowSize{540, 960}, apptest::WindowSize{768, 1024}),
                         apptest::windowName);

}  // namespace
