#pragma once
// The real game from start-up to the home view, over the committed asset package, at a chosen
// screen size, with the pointer driven by hand: taps land on a node's centre on screen and go
// through the same pointer path as a player's. Records live in a temporary data directory; the
// tutorial is marked done unless a test says otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/common/FrameShot.h"
#include "app/HotFix.h"
#include "app/StartScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/FC.h"
#include "framework/FPool.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "framework/ResBase.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Game_ADManage.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_BagNode.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_LevelNode.h"
#include "tests/common/GameState.h"
#include "tests/common/UiPoint.h"

namespace apptest {

class MenuFixture {
 public:
  MenuFixture(int width, int height) : driver(width, height), width_(width), height_(height) {
    testsupport::beginGameRun();
  }
  ~MenuFixture() { testsupport::endGameRun(); }

  // Marks the tutorial done (or not) in the stored settings, for the next start-up.
  void storeTutorialDone(bool done) {
    hotfix::GArchive::config.newplay = done;
    hotfix::GArchive::saveSetting();
    hotfix::GArchive::config = {};
  }

  // Start-up until the home view is open.
  void startToHome() {
    start = hotfix::buildStartScene(driver.scene());
    driver.runFor(1.3f, 0.05f);
    ASSERT_TRUE(FW::FView::getView<hotfix::Ctrl_Home>()->isOpen());
    settle();
  }

  // One frame, so that grids are arranged and new components have started.
  void settle() { driver.step(0.02f); }

  // The centre of a node's rectangle on screen.
  engine::Vec2 screenCentre(engine::Node* node) {
    const std::optional<engine::Vec2> centre = testsupport::uiScreenPoint(*node);
    EXPECT_TRUE(centre) << node->name();
    return centre.value_or(engine::Vec2{});
  }

  // A press and a release on the node's centre, one frame each, then one more frame.
  void tap(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    settle();
    driver.press(screenCentre(node));
    driver.step(0.02f);
    driver.release();
    driver.step(0.02f);
    settle();
  }
  template <class C>
  void tap(const engine::Handle<C>& component) {
    ASSERT_TRUE(component);
    tap(component->node());
  }

  // A press at `from`, a drag to `to` in a few frames, and a release.
  void drag(engine::Vec2 from, engine::Vec2 to) {
    driver.press(from);
    driver.step(0.02f);
    for (int i = 1; i <= 4; ++i) {
      driver.moveTo({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4});
      driver.step(0.02f);
    }
    driver.release();
    driver.step(0.02f);
  }

  // Saves the frame beside the test executable and returns its pixels.
  engine::Bitmap screenshot(const std::string& name) {
    settle();
    return testsupport::shootFrame(driver.scene(), width_, height_, name);
  }

  engine::TestDriver driver;
  engine::TemporaryDataDir dataDir;
  hotfix::StartScene start;

 private:
  int width_, height_;
};

}  // namespace apptest
