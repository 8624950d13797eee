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
#include "app/ScreenFit.h"
#include "engine/app/FrameGate.h"
#include "engine/assets/AssetDirectory.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Png.h"
#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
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
#include "tests/common/ImageShown.h"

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
    engine::Screen::setIcon({});
    start = hotfix::buildStartScene(driver.scene());
  }
  void TearDown() override {
    FW::FView::reset();
    FW::FSound::reset();
    FW::FScene::reset();
    hotfix::HotFix::reset();
    FW::FC::Res = std::make_unique<FW::ResBase>();
  }
  // Saves the current frame beside the test executable, checks that it was written and returns
  // its pixels.
  engine::Bitmap screenshot(const char* name) {
    engine::Bitmap frame = testsupport::shootFrame(driver.scene(), 540, 960, name);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(TILEPAINT_TEST_OUTPUT_DIR) / name));
    return frame;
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
  // The window shows the package's icon.
  const engine::Screen::Icon& icon = engine::Screen::icon();
  ASSERT_FALSE(icon.empty());
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  EXPECT_EQ(icon.rgba[(32 * 64 + 32) * 4 + 3], 255);  // opaque in the middle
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
  const engine::Bitmap frame = screenshot("startup_home.png");
  for (const auto* button : {&home->Button1, &home->Button2, &home->Button3}) {
    const engine::Image* image = testsupport::imageOf(*button);
    ASSERT_NE(image, nullptr);
    EXPECT_GE(testsupport::shownShare(frame, *image), 0.3f) << image->node()->name() << " drawn on top";
  }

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
  const engine::Bitmap frame = screenshot("startup_home_showcase.png");
  EXPECT_GT(testsupport::colouredShareOf(frame, *home->ImageIcon), 0.15f) << "the last picture shown in colour";
}

// Every resize re-fits the layers and the open view to the new canvas, whichever side changed:
// the canvas scale follows the tighter side, so widening a tall window leaves it alone.
TEST_F(StartUpTest, EveryResizeRefitsTheLayersAndTheOpenView) {
  driver.runFor(1.2f, 0.05f);
  auto* home = FW::FView::getView<Ctrl_Home>();
  ASSERT_TRUE(home->isOpen());
  struct Case {
    const char* what;
    int w, h;          // the window's new drawable size
    int fitW, fitH;    // the size the game is fitted to afterwards
  };
  const Case cases[] = {
      {"wider", 800, 960, 800, 960},
      {"taller", 800, 1400, 800, 1400},
      {"narrower", 500, 1400, 500, 1400},
      {"both larger", 1080, 1920, 1080, 1920},
      {"minimised", 0, 0, 1080, 1920},
      {"back from the task bar", 1080, 1920, 1080, 1920},
      {"wide", 1920, 1080, 1920, 1080},
      {"shorter only", 1920, 700, 1920, 700},
      {"back to the first size", 540, 960, 540, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Screen::setSize(c.w, c.h);
    driver.step(0.02f);
    const float s = hotfix::uiScaleFor(c.fitW, c.fitH);
    const engine::Vec2 canvas{static_cast<float>(c.fitW) / s, static_cast<float>(c.fitH) / s};
    EXPECT_FLOAT_EQ(FW::FView::w, canvas.x);
    EXPECT_FLOAT_EQ(FW::FView::h, canvas.y);
    for (const auto& layer : FW::FView::layers())
      EXPECT_EQ(layer->go->getComponent<engine::RectTransform>()->size(), canvas) << layer->go->name();
    EXPECT_EQ(home->go()->getComponent<engine::RectTransform>()->size(), canvas);
    // The backdrop covers the whole window, edge to edge.
    const engine::Rect back = home->ImageBack->rectTransform()->worldRect();
    EXPECT_NEAR(back.x, 0, 0.01);
    EXPECT_NEAR(back.y, 0, 0.01);
    EXPECT_NEAR(back.w, c.fitW, 0.05);
    EXPECT_NEAR(back.h, c.fitH, 0.05);
  }
}

// The loading and home views on a tall (9:16) and two wide (3:4, 16:9) windows, saved for a
// person to look at (backdrop_<view>_<w>x<h>.png): the backdrops keep their picture's shape.
TEST_F(StartUpTest, TheViewsOnTallAndWideWindows) {
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{540, 960}, {960, 1280}, {1280, 720}};
  auto save = [&](const char* view, Size s) {
    const std::string name = std::string("backdrop_") + view + "_" + std::to_string(s.w) + "x" + std::to_string(s.h) + ".png";
    const auto path = std::filesystem::path(TILEPAINT_TEST_OUTPUT_DIR) / name;
    ASSERT_TRUE(engine::FrameRenderer::saveFrame(driver.scene(), s.w, s.h, path.string()));
  };
  driver.step(0.02f);
  driver.step(0.02f);
  ASSERT_TRUE(FW::FView::getView<Ctrl_Loading>()->isOpen());
  for (Size s : sizes) {
    engine::Screen::setSize(s.w, s.h);
    driver.step(0.02f);
    save("loading", s);
  }
  driver.runFor(1.2f, 0.05f);
  ASSERT_TRUE(FW::FView::getView<Ctrl_Home>()->isOpen());
  for (Size s : sizes) {
    engine::Screen::setSize(s.w, s.h);
    driver.step(0.02f);
    save("home", s);
  }
}

// Resting on the home view draws nothing new; a press, a view opening or a change made by
// game code wakes it for as long as things move.
TEST_F(StartUpTest, TheHomeViewComesToRestAndWakesForChanges) {
  driver.runFor(1.2f, 0.05f);
  auto* home = FW::FView::getView<Ctrl_Home>();
  ASSERT_TRUE(home->isOpen());
  engine::FrameGate gate;
  auto out = engine::Renderer2D::createHeadless(540, 960);
  auto drawnOf = [&](int frames) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) {
      driver.step(1.0f / 60.0f);
      if (!gate.mustDraw(false)) continue;
      engine::FrameRenderer::drawFrame(driver.scene(), *out);
      gate.drawn();
      ++drawn;
    }
    return drawn;
  };
  EXPECT_LE(drawnOf(60), 5);
  EXPECT_EQ(drawnOf(600), 0) << "ten seconds on the home view";

  home->Textmsg->setText("a line from the game");
  EXPECT_EQ(drawnOf(1), 1);
  EXPECT_EQ(drawnOf(60), 0);

  driver.press({270, 806});  // the quit button darkens while held
  EXPECT_EQ(drawnOf(1), 1);
  EXPECT_EQ(drawnOf(30), 0);
  driver.moveTo({270, 100});  // away from the button: letting go there does not quit
  driver.release();
  EXPECT_EQ(drawnOf(1), 1);
  EXPECT_EQ(drawnOf(60), 0);
  EXPECT_FALSE(engine::Platform::quitRequested());
}

TEST_F(StartUpTest, APackageFolderThatIsNoPackageTellsThePlayerWhichAndStops) {
  const std::filesystem::path empty = std::filesystem::path(TILEPAINT_TEST_OUTPUT_DIR) / "not_a_package";
  std::filesystem::create_directories(empty);
  engine::AssetDirectory::setPackageDir(empty);
  engine::Platform::clearQuitRequest();
  engine::LogCapture log;
  driver.runFor(0.5f, 0.05f);
  engine::AssetDirectory::setPackageDir({});
  EXPECT_TRUE(engine::Platform::quitRequested());
  const std::string message = engine::Platform::errorMessage();
  engine::Platform::clearQuitRequest();
  EXPECT_NE(message.find(empty.string()), std::string::npos) << message;
  EXPECT_NE(message.find("templates"), std::string::npos) << message;
  EXPECT_FALSE(hotfix::HotFix::isformat());  // the game did not go on without its files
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
