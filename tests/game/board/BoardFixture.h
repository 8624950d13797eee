#pragma once
// The board over the real asset package, as the home view builds it: a main camera fitted to a
// 540 x 960 window, the world-scene root with the backdrop and the "gamescene" board, the
// constant level parameters, a temporary data directory and the sound system over the silent
// audio backend, which records the name of every clip the board plays. A small
// component forwards the frame and fixed-step ticks to the board, as the game screen does, so
// the clock and the pointer are driven by hand through the test driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/loop/TestDriver.h"
#include "engine/loop/Time.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/util/Random.h"
#include "puzzle/SRandom.h"
#include "framework/BundleRes.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/Scene_Back.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/board/Scene_Game.h"
#include "game/board/Scene_Tile.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/TexturePicture.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Home.h"
#include "puzzle/SMapManage.h"
#include "tests/common/FrameShot.h"
#include "tests/common/PointerDrag.h"

namespace boardtest {

// Forwards the loop's ticks to the board, as the game screen does while it is open.
class BoardTicks : public engine::ComponentOf<BoardTicks> {
 public:
  static constexpr std::string_view TypeName = "BoardTicks";
  hotfix::Scene_Game* board = nullptr;
  void update(float dt) override {
    if (board) board->Update(dt);
  }
  void fixedUpdate(float dt) override {
    if (board) board->FixedUpdate(dt);
  }
};

// The number of captured log lines that contain `fragment`.
inline int linesWith(const engine::LogCapture& log, std::string_view fragment) {
  int n = 0;
  for (const std::string& t : log.texts()) n += t.find(fragment) != std::string::npos ? 1 : 0;
  return n;
}

// The home view's constant level parameters, named for a level of pack 1.
inline std::shared_ptr<hotfix::LevelVO> levelParameters(const std::string& name, int id) {
  hotfix::Ctrl_Home home;
  home.creategameconfig();
  auto vo = hotfix::GData::levelvo;
  vo->levelname = name;
  vo->resname = name;
  vo->id = id;
  return vo;
}

class BoardFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    auto silent = std::make_unique<engine::SilentAudioBackend>();
    audio = silent.get();
    engine::AudioSystem::install(std::move(silent));
    FW::FView::reset();
    FW::FSound::reset();
    FW::FScene::reset();
    // Both generators seeded: the region in play and the numbers cut into it are the same every run.
    engine::Random::seed(11);
    smap::SRandom::seed(11);
    package = std::make_shared<engine::AssetPackage>("DefaultPackage", TILEPAINT_ASSET_DIR);
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::make_unique<FW::BundleRes>(package, driver.scene());
    // The tall window's fit: camera size H * 5.5 / W, a 9 x 14 cut, an 8 x ceil(size) view.
    cameraNode = driver.scene().createNode("Main Camera");
    cameraNode->setLocalPosition({0, 0, -10});
    camera = cameraNode->addComponent<engine::Camera>();
    camera->setOrthographicSize(static_cast<float>(kHeight) * 5.5f / static_cast<float>(kWidth));
    camera->setViewportSize(kWidth, kHeight);
    hotfix::GData::GameW = 9;
    hotfix::GData::GameH = 14;
    hotfix::GData::scenew = 8;
    hotfix::GData::sceneh = 10;
    sceneRoot = driver.scene().createNode("SceneRoot");
    FW::FScene::init(sceneRoot);
    FW::FSound::init(sceneRoot);
    engine::Node* backObject = FW::FC::Res->getInstanceSync("gameback");
    ASSERT_NE(backObject, nullptr);
    backObject->setParent(sceneRoot, engine::KeepPlacement::Local);
    backdrop.init(backObject);
    boardObject = FW::FC::Res->getInstanceSync("gamescene");
    ASSERT_NE(boardObject, nullptr);
    boardObject->setParent(sceneRoot, engine::KeepPlacement::Local);
    board.init(boardObject);
    sceneRoot->addComponent<BoardTicks>()->board = &board;
    bag.id = 1;
    bag.count = 12;
    hotfix::GData::indexbag = &bag;
    hotfix::GData::levelvo = levelParameters("lv1_1", 1);
    hotfix::GArchive::config = {};
    hotfix::GArchive::config.newplay = true;  // the tutorial is done unless a test says otherwise
    hotfix::GArchive::bagdata = {};
    hotfix::GArchive::mapdatas.clear();
  }

  void TearDown() override {
    hotfix::GData::asmapdata.reset();
    hotfix::GData::levelvo.reset();
    hotfix::GData::indexbag = nullptr;
    hotfix::GArchive::config = {};
    hotfix::GArchive::mapdatas.clear();
    engine::Random::setSource(nullptr);
    FW::FScene::reset();
    FW::FSound::reset();
    FW::FC::Res = std::move(previousRes);
  }

  // The level record of a package picture, cut as the game cuts it.
  std::shared_ptr<smap::SArchiveMapData> packageRecord(const std::string& name) {
    hotfix::GData::levelvo = levelParameters(name, 1);
    auto record = hotfix::Tools::creategamedata(*hotfix::GData::levelvo);
    hotfix::GData::asmapdata = record;
    return record;
  }

  // A record of an in-memory picture.
  std::shared_ptr<smap::SArchiveMapData> pictureRecord(const engine::Texture& texture) {
    const hotfix::LevelCutVO& cut = *hotfix::GData::levelvo->cut;
    hotfix::TexturePicture picture(texture);
    smap::SArchiveMap map = smap::SMapManage::CreateArchiveMap(picture, cut.tolerance, cut.alpha, cut.mincell, cut.maxcell,
                                                               hotfix::GData::GameW, hotfix::GData::GameH, cut.mincount);
    auto record = std::make_shared<smap::SArchiveMapData>(smap::SMapManage::CreateArchiveMapData(std::move(map)));
    hotfix::GData::asmapdata = record;
    return record;
  }

  // Frames of 0.02 s until the clock reaches `seconds` past the end of the previous run, so
  // that a test's times add up to the moments it names.
  void run(float seconds) {
    if (clockTarget_ < engine::Time::realtimeSinceStartup()) clockTarget_ = engine::Time::realtimeSinceStartup();
    clockTarget_ += seconds;
    while (engine::Time::realtimeSinceStartup() < clockTarget_ - 1e-4) driver.step(0.02f);
  }

  // The screen pixel of a board point (cell units), through the grid node and the camera.
  engine::Vec2 screenOf(float x, float y) {
    const engine::Vec3 world = board.grid->node()->worldTransform().apply({x, y, 0});
    const engine::Vec3 s = camera->worldToScreen(world);
    return {s.x, s.y};
  }
  engine::Vec2 cellCentre(int x, int y) {
    return screenOf(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  }

  // Press, drag through `path` and release, one fixed step (a 0.02 s frame) each.
  void drag(const std::vector<engine::Vec2>& path) { testsupport::dragThrough(driver, path); }

  // Saves the frame beside the test executable for a person to look at and returns its pixels.
  engine::Bitmap screenshot(const std::string& name) { return testsupport::shootFrame(driver.scene(), kWidth, kHeight, name); }

  // The clips played since the last call, oldest first.
  std::vector<std::string> soundsPlayed() {
    std::vector<std::string> played = audio->played();
    audio->forget();
    return played;
  }

  float gridScale() { return board.grid->node()->localScale().x; }
  engine::Vec3 gridPosition() { return board.grid->node()->localPosition(); }
  int committedBoxes() const { return static_cast<int>(board.sboxgroup->boxlist.size()); }
  int shownTiles() const {
    int n = 0;
    for (const auto& t : board.stile->tilelist) n += t->isshow ? 1 : 0;
    return n;
  }

  double clockTarget_ = 0;
  engine::TestDriver driver{kWidth, kHeight};
  engine::TemporaryDataDir dataDir;
  engine::SilentAudioBackend* audio = nullptr;  // owned by the audio system
  std::shared_ptr<engine::AssetPackage> package;
  std::unique_ptr<FW::IRes> previousRes;
  engine::Node* cameraNode = nullptr;
  engine::Camera* camera = nullptr;
  engine::Node* sceneRoot = nullptr;
  engine::Node* boardObject = nullptr;
  hotfix::Scene_Back backdrop;
  hotfix::Scene_Game board;
  hotfix::BagConfigNodeVO bag;
};

}  // namespace boardtest
