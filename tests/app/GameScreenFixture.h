#pragma once
// The real start-up chain over the real asset package, run until the home view is up (its first
// opening makes the board), and a level chosen
// the way the level list chooses one: its parameters in GData, its puzzle record built from its
// picture. The game screen is then opened by the test.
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
#include "engine/util/Random.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "framework/ResBase.h"
#include "game/board/Scene_Game.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Game_ADManage.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/GameNewPlay.h"
#include "puzzle/SArchiveMapData.h"
#include "tests/common/GameState.h"

namespace apptest {

class GameScreenFixture : public ::testing::Test {
 protected:
  explicit GameScreenFixture(int width = 540, int height = 960)
      : screenW(width), screenH(height), driver(width, height) {}

  void SetUp() override {
    testsupport::beginGameRun();
    // The game draws every region and every cut from this generator: the same board each run.
    engine::Random::seed(20261229);
    start = hotfix::buildStartScene(driver.scene());
    driver.runFor(1.2f, 0.05f);  // loading view, then the home view
    ASSERT_TRUE(FW::FView::getView<hotfix::Ctrl_Home>()->isOpen());
    // Ordinary play: the tutorial is behind the player.
    hotfix::GArchive::config.newplay = true;
    ASSERT_NE(hotfix::GData::scene, nullptr);
    game = FW::FView::getView<hotfix::Ctrl_Game>();
    ASSERT_NE(game, nullptr);
  }
  // The game keeps its state in static classes for the whole run; each test starts a new game.
  void TearDown() override { testsupport::endGameRun(); }

  // Level `number` of the first pack, as the level list sets it up.
  void chooseLevel(int number) {
    auto& pack = hotfix::GData::bagconfig->bags.at(0);
    hotfix::GData::indexbag = &pack;
    auto& vo = *hotfix::GData::levelvo;
    vo.id = number;
    vo.levelname = "lv" + std::to_string(pack.id) + "_" + std::to_string(number);
    vo.resname = vo.levelname;
    hotfix::GData::nextlevel = "lv" + std::to_string(pack.id) + "_" + std::to_string(number + 1);
    hotfix::GData::asmapdata = hotfix::Tools::creategamedata(vo);
    ASSERT_NE(hotfix::GData::asmapdata, nullptr);
    vo.leveltile = "21 X 21 Pixels";
  }

  void openGame() {
    FW::FView::close<hotfix::Ctrl_Home>();
    FW::FView::open<hotfix::Ctrl_Game>();
  }

  // Saves the current frame beside the test executable and returns its pixels.
  engine::Bitmap screenshot(const std::string& name) {
    return testsupport::shootFrame(driver.scene(), screenW, screenH, name);
  }

  // The clip names of the effects started since `mark` effects were in the list.
  std::vector<std::string> soundsSince(std::size_t mark) const {
    std::vector<std::string> names;
    const auto& fx = FW::FSound::effects();
    for (std::size_t i = mark; i < fx.size(); ++i) names.push_back(fx[i].clipname);
    return names;
  }

  int screenW;
  int screenH;
  engine::TestDriver driver;
  engine::TemporaryDataDir dataDir;
  hotfix::StartScene start;
  hotfix::Ctrl_Game* game = nullptr;
};

}  // namespace apptest
