#pragma once
// GameFixture: the real game over the real asset package, started headless through the desktop
// start-up chain up to the home view, in a fresh data directory. Taps go through the pointer
// path (press and release over a node's rectangle); screenshots are saved beside the test
// executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/common/FrameShot.h"
#include "app/HotFix.h"
#include "app/StartScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "framework/ResBase.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Game_ADManage.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/GameNewPlay.h"
#include "tests/common/GameState.h"
#include "tests/common/UiPoint.h"

namespace apptest {

struct WindowSize {
  int width, height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
// Names parameterised cases by their window.
inline std::string windowName(const ::testing::TestParamInfo<WindowSize>& info) { return info.param.name(); }

class GameFixture {
 public:
  explicit GameFixture(WindowSize size = {540, 960}) : size_(size) { launch(); }
  ~GameFixture() { testsupport::endGameRun(); }

  // A new run of the game: everything of the last run is gone but the data directory.
  void restart() {
    testsupport::resetGameState();
    driver_.reset();
    launch();
  }
  engine::TestDriver& driver() { return *driver_; }
  GameFixture(const GameFixture&) = delete;
  GameFixture& operator=(const GameFixture&) = delete;

  // Runs the start-up chain until the home view is open.
  bool reachHome() {
    for (int i = 0; i < 200 && !homeOpen(); ++i) driver_->step(0.05f);
    return homeOpen();
  }
  bool homeOpen() const {
    auto* home = FW::FView::getView<hotfix::Ctrl_Home>();
    return home && home->isOpen();
  }

  // The centre of a UI node's rectangle in screen pixels (top-left origin).
  engine::Vec2 screenPoint(const engine::Node& node) const {
    return testsupport::uiScreenPoint(node).value_or(engine::Vec2{-1, -1});
  }
  // A press and a release over the node, one frame each.
  void tap(const engine::Node& node) {
    driver_->press(screenPoint(node));
    driver_->step();
    driver_->release();
    driver_->step();
  }
  template <class C>
  void tap(const engine::Handle<C>& component) {
    ASSERT_TRUE(component);
    tap(*component->node());
  }

  // Saves the frame beside the test executable and returns its pixels.
  engine::Bitmap screenshot(const std::string& name) {
    driver_->step(0.0f, 0.0f);
    return testsupport::shootFrame(driver_->scene(), size_.width, size_.height, name + "_" + size_.name() + ".png");
  }

  WindowSize size_;
  engine::TemporaryDataDir dataDir;
  hotfix::StartScene start;

 private:
  void launch() {
    testsupport::beginGameRun();
    driver_ = std::make_unique<engine::TestDriver>(size_.width, size_.height);
    start = hotfix::buildStartScene(driver_->scene());
  }

  std::unique_ptr<engine::TestDriver> driver_;
};

}  // namespace apptest
