// The desktop start-up chain, frame by frame, over the real asset package: the loading view
// first, the home view once more than a second has gathered. Screenshots of both are saved in
// the test's working directory (startup_loading.png, startup_home.png) for a person to look at.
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
    const std::filesystem::path path = std::filesystem::current_path() / name;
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

}  // namespace
