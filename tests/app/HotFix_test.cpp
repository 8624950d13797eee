#include "app/HotFix.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/ChangeS.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Random.h"
#include "framework/FScene.h"
#include "framework/RoutineManage.h"
#include "game/data/GData.h"
#include "game/screens/Ctrl_Loading.h"
#include "puzzle/SLog.h"
#include "puzzle/SRandom.h"

namespace {

using hotfix::GData;
using hotfix::HotFix;

class HotFixTest : public apptest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    FW::FView::reset();  // start() makes its own
    FW::FSound::reset();
    FW::FScene::reset();
    HotFix::reset();
    GData::GameW = 15;
    GData::GameH = 15;
    GData::scenew = 12;
    GData::sceneh = 24;
    camera = driver.scene().createNode("Main Camera")->addComponent<engine::Camera>();
    sceneRoot = driver.scene().createNode("SceneRoot");
  }
  void TearDown() override {
    smap::SRandom::setSource(nullptr);
    smap::SLog::setSink(nullptr);
    FW::FScene::reset();
    HotFix::reset();
    ScreensFixture::TearDown();
  }
  engine::Camera* camera = nullptr;
  engine::Node* sceneRoot = nullptr;
};

TEST_F(HotFixTest, StartFitsTheUiTheCameraAndTheBoardAndOpensTheLoadingView) {
  engine::Screen::setSize(1536, 2048);
  engine::LogCapture log;
  HotFix::start(sceneRoot, uiRoot);
  EXPECT_EQ(log.texts().front(), "开始游戏HotFix");
  EXPECT_EQ(FW::FScene::root(), sceneRoot);
  EXPECT_NE(uiRoot->getComponent<FW::RoutineManage>(), nullptr);
  EXPECT_FLOAT_EQ(FW::FView::w, 2250);
  EXPECT_FLOAT_EQ(FW::FView::h, 3000);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 10);
  EXPECT_EQ(GData::GameW, 12);
  EXPECT_EQ(GData::GameH, 14);
  EXPECT_EQ(GData::scenew, 10);
  EXPECT_EQ(GData::sceneh, 10);
  EXPECT_TRUE(HotFix::isformat());
  EXPECT_TRUE(FW::FView::getView<hotfix::Ctrl_Loading>()->isOpen());
}

TEST_F(HotFixTest, StartLinksThePuzzleEngineToTheSharedGeneratorAndTheDebugLog) {
  HotFix::start(sceneRoot, uiRoot);

  // Seeding the shared generator fixes the puzzle engine's draws: the same seed gives the
  // same sequence whether it is read through the engine or through the puzzle engine.
  engine::Random::seed(2024);
  std::vector<int> shared;
  for (int i = 0; i < 8; ++i) shared.push_back(engine::Random::range(0, 1000));
  const float sharedFloat = engine::Random::range(0.0f, 1.0f);
  engine::Random::seed(2024);
  std::vector<int> puzzle;
  for (int i = 0; i < 8; ++i) puzzle.push_back(smap::SRandom::range(0, 1000));
  EXPECT_EQ(puzzle, shared);
  EXPECT_EQ(smap::SRandom::range(0.0f, 1.0f), sharedFloat);

  engine::LogCapture log;
  smap::SLog::write("合并数量：3");
  EXPECT_EQ(log.texts(), std::vector<std::string>{"合并数量：3"});
}

TEST_F(HotFixTest, MissingRootsAreLoggedAndLeaveTheDefaults) {
  engine::LogCapture log;
  HotFix::start(nullptr, nullptr);
  EXPECT_TRUE(log.contains("GameCommon.scene is null"));
  EXPECT_TRUE(log.contains("GameCommon.UI is null"));
  EXPECT_EQ(FW::FScene::root(), nullptr);
  EXPECT_EQ(GData::GameW, 15);
  EXPECT_EQ(GData::sceneh, 24);
  FW::FSound::playSound("ui_button");  // no sound root: nothing plays
  EXPECT_TRUE(FW::FSound::effects().empty());
}

TEST_F(HotFixTest, AScreenChangeResizesTheViewsButNotTheCameraOrTheBoard) {
  HotFix::changeScreen();  // before start: nothing
  EXPECT_EQ(FW::FView::w, 600);

  engine::Screen::setSize(1080, 1920);
  HotFix::start(sceneRoot, uiRoot);
  const float cameraSize = camera->orthographicSize();
  engine::Screen::setSize(1080, 1620);
  HotFix::changeScreen();
  EXPECT_FLOAT_EQ(FW::FView::w, 2000);
  EXPECT_FLOAT_EQ(FW::FView::h, 3000);
  engine::Node* loadingUi = FW::FView::getView<hotfix::Ctrl_Loading>()->go();
  EXPECT_EQ(loadingUi->getComponent<engine::RectTransform>()->size(), (engine::Vec2{FW::FView::w, FW::FView::h}));
  EXPECT_EQ(camera->orthographicSize(), cameraSize);
  EXPECT_EQ(GData::GameW, 9);
  EXPECT_EQ(GData::sceneh, 14);
}

TEST_F(HotFixTest, AScreenWithAnEmptySideKeepsTheLastFit) {
  // Some window systems report a minimised window as 0 pixels high; fitting to that would
  // divide by a zero scale and leave the layers with infinite sizes.
  engine::Screen::setSize(1080, 1920);
  HotFix::start(sceneRoot, uiRoot);
  const float w = FW::FView::w, h = FW::FView::h;
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{540, 0}, std::pair{0, 960}, std::pair{-5, 960}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    EXPECT_FALSE(engine::Screen::setSize(width, height));
    HotFix::changeScreen();
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_FLOAT_EQ(FW::FView::w, w);
    EXPECT_FLOAT_EQ(FW::FView::h, h);
  }
}

TEST_F(HotFixTest, FixedStepTimeIsMeasuredFromTheFirstUse) {
  // The fixture's reset was the first use, at the current game time: a dispatch now gives 0.
  struct Probe : FW::ViewBase {
    std::vector<float> seen;
    void FixedUpdate(float dt) override { seen.push_back(dt); }
  };
  auto* probe = static_cast<Probe*>(FW::FView::register_(std::make_unique<Probe>()));
  probe->hiddenRun = true;
  HotFix::FixedUpdate();
  driver.step(0.1f);  // game time advances by 0.1
  HotFix::FixedUpdate();
  HotFix::FixedUpdate();
  ASSERT_EQ(probe->seen.size(), 3u);
  EXPECT_EQ(probe->seen[0], 0);
  EXPECT_NEAR(probe->seen[1], 0.1f, 1e-6);
  EXPECT_EQ(probe->seen[2], 0);
}

TEST_F(HotFixTest, TheWatcherLogsEveryScaleChangeAndRefitsOnlyAfterStart) {
  auto* watcher = uiRoot->addComponent<hotfix::ChangeS>();
  driver.step();  // the watcher starts and takes the current scale
  engine::LogCapture log;
  uiRoot->setLocalScale({0.5f, 0.5f, 1});
  driver.step();
  EXPECT_EQ(log.texts(), std::vector<std::string>{"场景大小改变了！"});
  EXPECT_EQ(watcher->originalScale, (engine::Vec3{0.5f, 0.5f, 1}));
  EXPECT_EQ(FW::FView::w, 600);  // before start: no re-fit
  driver.step();
  EXPECT_EQ(log.lines().size(), 1u);  // unchanged since: quiet

  // A difference below the tolerance is not a change.
  uiRoot->setLocalScale({0.5f + 5e-6f, 0.5f, 1});
  driver.step();
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(HotFixTest, TheWatcherAlsoSeesTheCanvasGrowAtAnUnchangedScale) {
  // Widening a tall screen keeps the scale (the height sets it); only the canvas grows.
  engine::Screen::setSize(540, 960);
  uiRoot->addComponent<engine::RectTransform>();
  auto* canvas = uiRoot->addComponent<engine::Canvas>();
  auto* watcher = uiRoot->addComponent<hotfix::ChangeS>();
  HotFix::start(sceneRoot, uiRoot);
  driver.step();
  engine::LogCapture log;
  engine::Screen::setSize(800, 960);
  driver.step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.32f);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"场景大小改变了！"});
  EXPECT_FLOAT_EQ(FW::FView::w, 2500);
  EXPECT_FLOAT_EQ(watcher->originalSize.x, 2500);
  driver.step();
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
