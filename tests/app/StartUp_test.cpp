// The desktop start-up chain, frame by frame, over the real asset package: the loading view
// first, the home view once more than a second has gathered. Screenshots of both are saved in
// the test's working directory (startup_loading.png, startup_home.png; on Android also
// startup_android_login_failed.png) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameMain.h"
#include "app/HotFix.h"
#include "app/StartScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Png.h"
#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/ResBase.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Loading.h"
#include "sdk/MarvekSDKManager.h"
#include "tests/common/AsAndroid.h"

namespace {

using hotfix::Ctrl_Home;
using hotfix::Ctrl_Loading;

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    FW::FView::reset();
    FW::FSound::reset();
    FW::FScene::reset();
    hotfix::HotFix::reset();
    hotfix::GArchive::config = {};
    start = hotfix::buildStartScene(driver.scene());
  }
  void TearDown() override {
    FW::FView::reset();
    FW::FSound::reset();
    FW::FScene::reset();
    hotfix::HotFix::reset();
    FW::FC::Res = std::make_unique<FW::ResBase>();
  }
  // Saves the current frame and checks that it was written.
  void screenshot(const char* name) {
    // Beside the test executable in the build tree, wherever the test is run from.
    const std::filesystem::path path = std::filesystem::path(TILEPAINT_TEST_OUTPUT_DIR) / name;
    ASSERT_TRUE(engine::FrameRenderer::saveFrame(driver.scene(), 540, 960, path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
  }

  engine::TestDriver driver{540, 960};
  engine::TemporaryDataDir dataDir;
  hotfix::StartScene start;
};

TEST_F(StartUpTest, LoadingViewThenHomeViewAfterOneSecond) {
  engine::LogCapture log;
  driver.step(0.02f);  // GameMain starts the package
  driver.step(0.02f);  // the package is ready: HotFix.start opens the loading view
  auto* loading = FW::FView::getView<Ctrl_Loading>();
  auto* home = FW::FView::getView<Ctrl_Home>();
  ASSERT_NE(loading, nullptr);
  ASSERT_TRUE(loading->isOpen()) << ::testing::PrintToString(log.texts());
  EXPECT_TRUE(log.contains("开始游戏HotFix"));
  EXPECT_EQ(loading->go()->parent()->name(), "layer_3");
  EXPECT_EQ(FW::FScene::root(), start.sceneRoot);
  driver.step(0.02f);
  screenshot("startup_loading.png");

  // 0.5 s of frames: still loading.
  driver.runFor(0.5f, 0.05f);
  EXPECT_TRUE(loading->isOpen());
  EXPECT_FALSE(home->isOpen());
  driver.runFor(0.6f, 0.05f);
  EXPECT_FALSE(loading->isOpen());
  ASSERT_TRUE(home->isOpen());
  EXPECT_EQ(loading->go()->parent()->name(), "layer_0");
  ASSERT_TRUE(home->Button1 && home->Button2 && home->Button3 && home->lastlevel && home->ImageIcon);
  EXPECT_FALSE(home->lastlevel->activeSelf());  // nothing completed yet
  EXPECT_TRUE(FW::FSound::currentMusic().has_value());
  ASSERT_NE(hotfix::GData::bagconfig, nullptr);
  EXPECT_FALSE(hotfix::GData::bagconfig->bags.empty());
  ASSERT_NE(hotfix::GData::levelconfig, nullptr);
  ASSERT_NE(hotfix::GData::levelvo, nullptr);
  driver.step(0.02f);
  screenshot("startup_home.png");

  for (const auto& line : log.lines()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(StartUpTest, TheHomeShowcaseShowsTheLastCompletedPicture) {
  hotfix::GArchive::config.lastlevel = "lv1_3";
  hotfix::GArchive::saveSetting();
  hotfix::GArchive::config = {};
  driver.runFor(1.2f, 0.05f);
  auto* home = FW::FView::getView<Ctrl_Home>();
  ASSERT_TRUE(home->isOpen());
  ASSERT_TRUE(home->lastlevel->activeSelf());
  EXPECT_EQ(home->ImageIcon->sprite()->name(), "lv1_3");
  driver.step(0.02f);
  screenshot("startup_home_showcase.png");
}


// The same chain as the Android build runs it, against the simulated SDK: the SDK is
// initialised first (again 2 s of game time after each false answer), then the loading view
// logs in (again 3 s of frame time after each failure) before the home view opens.
class AndroidStartUpTest : public StartUpTest {
 protected:
  // Game time runs at a quarter of real time, so a wait in the wrong clock shows.
  static constexpr float kScaled = 0.125f;
  static constexpr float kReal = 0.5f;

  void frame() { driver.step(kScaled, kReal); }
  // Frames until `done` holds (at most `limit`); returns the game time at which it first held.
  template <class Done>
  float frameUntil(Done done, int limit = 400) {
    for (int i = 0; i < limit && !done(); ++i) frame();
    EXPECT_TRUE(done()) << "not reached within " << limit << " frames";
    return engine::Time::time();
  }
  std::size_t calls() const { return android.sdk().calls().size(); }

  testsupport::AsAndroid android{std::string(sdk::MarvekSDKManager::ObjectName)};
  engine::LogCapture log;
};

TEST_F(AndroidStartUpTest, WithoutAnSdkAnswerStartUpWaits) {
  for (int i = 0; i < 200; ++i) frame();
  EXPECT_EQ(android.sdk().callTexts(), std::vector<std::string>{"initSDK()"});
  EXPECT_TRUE(FW::FView::views().empty()) << "HotFix.start has not run";
  EXPECT_FALSE(log.contains("开始游戏HotFix"));
}

TEST_F(AndroidStartUpTest, InitialisationAndLoginAreRetriedUntilTheyWork) {
  using testsupport::SimulatedSdk;
  android.sdk().onCall("initSDK", {{SimulatedSdk::answer("OnSDKInitialized", "error:网络不可用")},
                                   {SimulatedSdk::answer("OnSDKInitialized", "success"),
                                    SimulatedSdk::answer("OnSDKInitialized", "already_initialized")}});
  android.sdk().onCall("LoginSDK", {{SimulatedSdk::answer("OnSDKLogin", "1_token expired")},
                                    {SimulatedSdk::answer("OnSDKLogin", "0_u42_sig_1700000000_sdk")}});

  // A false answer: asked again 2 s of game time later.
  const float failed = frameUntil([&] { return log.contains("SDK 初始化失败: 网络不可用"); });
  EXPECT_EQ(calls(), 1u);
  const float askedAgain = frameUntil([&] { return calls() == 2; });
  EXPECT_GE(askedAgain - failed, 2.0f);
  EXPECT_LT(askedAgain - failed, 2.0f + kScaled);

  // Success: the package starts and the loading view logs in; a repeated answer changes nothing.
  frameUntil([&] { return calls() == 3; });
  auto* loading = FW::FView::getView<Ctrl_Loading>();
  auto* home = FW::FView::getView<Ctrl_Home>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->isOpen());
  EXPECT_EQ(loading->loadingmode, 1);

  // A failed login: the retry text, and a new login 3 s of frame time later.
  const float loginFailed = frameUntil([&] { return loading->state == 2; });
  EXPECT_EQ(loading->Textmsg->text(), "登录失败，准备重新登录");
  driver.step(0.0f, 0.0f);  // draws the failure text without moving the countdown
  screenshot("startup_android_login_failed.png");
  const float loggedInAgain = frameUntil([&] { return calls() == 4; });
  EXPECT_GT(loggedInAgain - loginFailed, 3.0f - kScaled);
  EXPECT_LE(loggedInAgain - loginFailed, 3.0f + kScaled);

  frameUntil([&] { return home->isOpen(); });
  EXPECT_FALSE(loading->isOpen());
  for (int i = 0; i < 40; ++i) frame();
  EXPECT_EQ(android.sdk().callTexts(),
            (std::vector<std::string>{"initSDK()", "initSDK()", "LoginSDK(\"\")", "LoginSDK(\"1_token expired\")"}));

  // HotFix.start ran once although the SDK answered the initialisation twice.
  int starts = 0;
  for (const auto& text : log.texts()) starts += text == "开始游戏HotFix";
  EXPECT_EQ(starts, 1);
  for (const char* line : {"开始初始化 SDK", "SDK 初始化成功", "Login SDK", "OnSDKLogin：0_u42_sig_1700000000_sdk"})
    EXPECT_TRUE(log.contains(line)) << line;
}

}  // namespace
