/*
 * Checks where an advert request goes on each platform, how its outcome reaches the caller, and
 * how advert counts and opened levels are kept in the static `ad` record and its file. On the
 * desktop and in the editor PlayAD rewards at once; on Android the outcome depends on the bridge
 * behind sdkPlayAD. The platform kind, the hook and the record are shared by the whole process, so
 * the fixture resets them around each test.
 */
#include "game/data/Game_ADManage.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "game/data/GArchive.h"
#include "sdk/MarvekSDKManager.h"
#include "tests/common/AsAndroid.h"

namespace hotfix {
namespace {

class Game_ADManageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_ADManage::ad = Game_AD{};
    Game_ADManage::sdkPlayAD = nullptr;
  }
  void TearDown() override {
    engine::Platform::setKind(engine::PlatformKind::Desktop);
    // Tests store lambdas here that refer to their local variables, so the hook must not outlive
    // the test.
    Game_ADManage::sdkPlayAD = nullptr;
  }
  std::filesystem::path file() const { return dir.path() / "gameaddata.dat"; }
  // A missing or unreadable file counts as a default record here.
  Game_AD stored() const { return GArchive::read<Game_AD>("gameaddata").value_or(Game_AD{}); }

  engine::TemporaryDataDir dir;
};

TEST_F(Game_ADManageTest, OnTheDesktopTheRewardComesBeforePlayADReturns) {
  for (engine::PlatformKind kind : {engine::PlatformKind::Desktop, engine::PlatformKind::Editor}) {
    engine::Platform::setKind(kind);
    Game_ADManage::sdkPlayAD = [](const std::string&, Game_ADManage::Callback) { FAIL() << "no SDK off Android"; };
    int calls = 0;
    bool outcome = false;
    Game_ADManage::PlayAD(Game_AD_Type::time, [&](bool rewarded) {
      ++calls;
      outcome = rewarded;
    });
    // Nothing runs between PlayAD and this check, so the callback must have been called inside
    // PlayAD.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(outcome);
  }
}

TEST_F(Game_ADManageTest, OnAndroidTheBridgeGetsThePositionTextAndDecides) {
  engine::Platform::setKind(engine::PlatformKind::Android);
  std::string position;
  Game_ADManage::Callback pending;
  // The stub keeps the callback instead of calling it, so the test plays the SDK's part and
  // chooses when to answer.
  Game_ADManage::sdkPlayAD = [&](const std::string& text, Game_ADManage::Callback done) {
    position = text;
    pending = std::move(done);
  };
  for (bool answer : {true, false}) {
    std::vector<bool> outcomes;
    Game_ADManage::PlayAD(Game_AD_Type::level, [&](bool rewarded) { outcomes.push_back(rewarded); });
    EXPECT_EQ(position, "开启关卡");
    EXPECT_TRUE(outcomes.empty()) << "the answer comes later, from the bridge";
    pending(answer);
    EXPECT_EQ(outcomes, std::vector<bool>{answer});
  }
}

TEST_F(Game_ADManageTest, OnAndroidWithoutABridgeTheAdvertEndsUnrewarded) {
  engine::Platform::setKind(engine::PlatformKind::Android);
  engine::LogCapture log;
  std::vector<bool> outcomes;
  Game_ADManage::PlayAD(Game_AD_Type::tili, [&](bool rewarded) { outcomes.push_back(rewarded); });
  // The caller still gets its one callback, so code waiting for the advert's end is not left
  // hanging.
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(log.contains("no SDK bridge"));
}

TEST_F(Game_ADManageTest, PositionTexts) {
  struct Case {
    int type;
    const char* text;
  };
  // Values outside the four known types, here 0, 5 and -1, fall back to "AD".
  for (Case c : {Case{1, "无限体力"}, Case{2, "开启关卡"}, Case{3, "显示提示"}, Case{4, "增加时间"}, Case{0, "AD"},
                 Case{5, "AD"}, Case{-1, "AD"}}) {
    EXPECT_EQ(Game_ADManage::getADTypeName(static_cast<Game_AD_Type>(c.type)), c.text) << c.type;
  }
}

TEST_F(Game_ADManageTest, CountsEachKindOfAdvertAndSavesEveryTime) {
  struct Case {
    int type;
    std::uint32_t Game_AD::*counter;
  };
  // The member pointer names the one counter that may move; comparing whole records then shows
  // that the others did not. Type 9 is unknown and moves none.
  Case cases[] = {{1, &Game_AD::tiliADCount}, {2, &Game_AD::levelADCount}, {3, &Game_AD::tishiADCount},
                  {4, &Game_AD::timeADCount}, {9, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Game_ADManage::ad = Game_AD{};
    std::filesystem::remove(file());
    Game_ADManage::AddLockADCount(static_cast<Game_AD_Type>(c.type), c.type == 2 ? "lv1_4" : "");
    Game_AD expected;
    if (c.counter) expected.*c.counter = 1;
    if (c.type == 2) expected.adidlist.add("lv1_4");
    EXPECT_EQ(Game_ADManage::ad, expected);
    EXPECT_EQ(stored(), expected) << "written in every case";
  }
}

TEST_F(Game_ADManageTest, ALevelUnlockedTwiceIsListedOnceButCountedTwice) {
  Game_ADManage::AddLockADCount(Game_AD_Type::level, "lv1_4");
  Game_ADManage::AddLockADCount(Game_AD_Type::level, "lv1_4");
  EXPECT_EQ(Game_ADManage::ad.adidlist.items(), std::vector<std::string>{"lv1_4"});
  EXPECT_EQ(Game_ADManage::ad.levelADCount, 2u);
  EXPECT_EQ(stored().levelADCount, 2u);
}

TEST_F(Game_ADManageTest, OpeningALevelAgainWritesNothing) {
  Game_ADManage::OpenLvid("lv1_2");
  EXPECT_EQ(stored().lvidlist.items(), std::vector<std::string>{"lv1_2"});
  // With the file removed, a second write would show by its return.
  std::filesystem::remove(file());
  Game_ADManage::OpenLvid("lv1_2");
  EXPECT_FALSE(std::filesystem::exists(file()));
  EXPECT_EQ(Game_ADManage::ad.lvidlist.size(), 1u);
}

TEST_F(Game_ADManageTest, OpenTypesAndTheirListsSurviveARestart) {
  Game_ADManage::OpenLvid("lv1_2");
  Game_ADManage::AddLockADCount(Game_AD_Type::level, "lv1_2");
  Game_ADManage::AddLockADCount(Game_AD_Type::level, "lv1_5");
  Game_ADManage::OpenLvid("lv1_13");  // one past the pack's last level: harmless
  // Clearing the record and reading it again stands in for a restart: whatever is found below came
  // from the file.
  Game_ADManage::ad = Game_AD{};
  Game_ADManage::read();
  struct Case {
    const char* level;
    int type;
  };
  // "lv1_2" is in both lists and gives 1, so an opened level takes precedence over one unlocked by
  // advert. "lv1_5" is in the advert list only and gives 2; a level in neither gives 0, as does
  // one spelled in another case.
  for (Case c : {Case{"lv1_2", 1}, Case{"lv1_5", 2}, Case{"lv1_13", 1}, Case{"lv1_3", 0}, Case{"LV1_5", 0}}) {
    EXPECT_EQ(Game_ADManage::getOpenType(c.level), c.type) << c.level;
  }
}

TEST_F(Game_ADManageTest, ARecordWrittenBeforeAnyLevelOpenedSharesItsEmptyArray) {
  Game_ADManage::AddLockADCount(Game_AD_Type::tili, "");
  Game_ADManage::ad = Game_AD{};
  Game_ADManage::read();
  EXPECT_EQ(Game_ADManage::ad.tiliADCount, 1u);
  // Both lists were empty when saved and share one array in the file. After reading each needs its
  // own items, or this level would turn up in adidlist as well.
  Game_ADManage::OpenLvid("lv1_2");
  EXPECT_EQ(stored().lvidlist.items(), std::vector<std::string>{"lv1_2"});
  EXPECT_TRUE(stored().adidlist.empty());
}

// The real bridge on a simulated Android side: the advert request and its completion rule.
TEST_F(Game_ADManageTest, OnAndroidTheAdvertGoesThroughTheSdkBridge) {
  engine::TestDriver driver;
  testsupport::AsAndroid android{std::string(sdk::MarvekSDKManager::ObjectName)};
  // SetUp left sdkPlayAD null and the test does not set it, so the request can get through only by
  // way of the objects made here.
  driver.scene().createNode(std::string(sdk::MarvekSDKManager::ObjectName))->addComponent<sdk::MarvekSDKManager>();
  // The script follows a real advert: the game pauses, the answer arrives during the pause, then
  // the game resumes. The answer "0" leads to a reward.
  android.sdk().onCall("PlayAD", {{testsupport::SimulatedSdk::pause(), testsupport::SimulatedSdk::answer("OnSDKAD", "0"),
                                   testsupport::SimulatedSdk::resume()}});
  std::vector<bool> outcomes;
  Game_ADManage::PlayAD(Game_AD_Type::tishi, [&](bool rewarded) { outcomes.push_back(rewarded); });
  EXPECT_EQ(android.sdk().callTexts(), std::vector<std::string>{"PlayAD(\"显示提示\")"});
  driver.runFor(0.5f, 0.1f);
  EXPECT_TRUE(outcomes.empty()) << "the reward comes 0.5 s of real time after the resume";
  // Ten steps of 0.1 s in all: after five the wait is not over, after ten it must be. A single
  // entry in the list shows that the callback came once.
  driver.runFor(0.5f, 0.1f);
  EXPECT_EQ(outcomes, std::vector<bool>{true});
}

TEST_F(Game_ADManageTest, AnAdvertCountAtItsTopStaysThere) {
  constexpr std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
  Game_ADManage::ad.tiliADCount = most;
  // One below the top and raised twice: the first advert reaches the top, and the second must stay
  // there instead of wrapping to 0.
  Game_ADManage::ad.levelADCount = most - 1;
  Game_ADManage::ad.tishiADCount = most;
  Game_ADManage::ad.timeADCount = most;
  for (Game_AD_Type type : {Game_AD_Type::tili, Game_AD_Type::level, Game_AD_Type::level, Game_AD_Type::tishi,
                            Game_AD_Type::time}) {
    Game_ADManage::AddLockADCount(type, "lv1_2");
  }
  EXPECT_EQ(Game_ADManage::ad.tiliADCount, most);
  EXPECT_EQ(Game_ADManage::ad.levelADCount, most);
  EXPECT_EQ(Game_ADManage::ad.tishiADCount, most);
  EXPECT_EQ(Game_ADManage::ad.timeADCount, most);
  EXPECT_EQ(stored(), Game_ADManage::ad);
}

}  // namespace
}  // namespace hotfix
