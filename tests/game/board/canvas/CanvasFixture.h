#pragma once
// The canvas board variant over the real asset package: a UI root with a canvas on a 540 x 960
// screen, the view registered by the test (nothing in the game registers it), and a stand-in for
// the "ViewGame" template holding the canvas nodes (the game screen's own template holds the
// game screen's nodes). A small component polls the play area's pointer input at every fixed
// step, so presses and drags go through the real pointer path of the test driver.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/assets/TemplateParser.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "framework/BundleRes.h"
#include "framework/FC.h"
#include "framework/FPool.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/canvas/Ctrl_Game111.h"
#include "game/data/GData.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SRandom.h"
#include "tests/common/FrameShot.h"
#include "tests/common/PointerDrag.h"

namespace canvastest {

// The package, except that "ViewGame" is the canvas stand-in.
class CanvasRes : public FW::IRes {
 public:
  CanvasRes(std::shared_ptr<engine::AssetPackage> package, engine::Scene& live) : real_(package, live), live_(live) {
    std::ifstream in(std::filesystem::path(TILEPAINT_SOURCE_DIR) / "tests/game/board/canvas/ViewGame_canvas.json");
    std::stringstream text;
    text << in.rdbuf();
    auto desc = engine::TemplateParser::parse("ViewGame", text.str());
    if (desc) standIn_ = engine::TemplateBuilder::build(*desc, store_, package->sources());
  }
  engine::Node* getInstanceSync(const std::string& name) override {
    if (name == "ViewGame") return standIn_ ? live_.instantiate(*standIn_) : nullptr;
    return real_.getInstanceSync(name);
  }
  std::shared_ptr<engine::Sprite> getSpriteSync(const std::string& sheet, const std::string& name) override {
    return real_.getSpriteSync(sheet, name);
  }
  std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) override {
    return real_.getAloneSpriteSync(name);
  }
  std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string& name) override {
    return real_.getAudioClipSync(name);
  }
  std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string& name) override {
    return real_.getTextAssetSync(name);
  }

 private:
  FW::BundleRes real_;
  engine::Scene& live_;
  engine::Scene store_{engine::Scene::Role::Templates};
  engine::Node* standIn_ = nullptr;
};

// Puzzle draws from a generator of a fixed seed, so every generated puzzle is the same run after
// run whichever source the process installed before.
class SeededPuzzleDraws : public smap::SRandomSource {
 public:
  explicit SeededPuzzleDraws(unsigned seed) : engine_(seed) {}
  int range(int min, int max) override {
    return max <= min ? min : min + static_cast<int>(engine_() % static_cast<unsigned>(max - min));
  }
  float range(float min, float max) override {
    return min + (max - min) * static_cast<float>(engine_()) / static_cast<float>(std::mt19937::max());
  }

 private:
  std::mt19937 engine_;
};

// Runs the play area's pointer polling at every fixed step, press/release first, then drag.
class CanvasPolling : public engine::ComponentOf<CanvasPolling> {
 public:
  static constexpr std::string_view TypeName = "CanvasPolling";
  hotfix::Ctrl_GamePlay* play = nullptr;
  void fixedUpdate(float) override {
    if (!play) return;
    play->mouseLeft();
    play->mousemove();
  }
};

class CanvasFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    resetPools();
    FW::FView::reset();
    FW::FSound::reset();
    engine::Random::seed(5);
    previousDraws = smap::SRandom::setSource(std::make_shared<SeededPuzzleDraws>(5));
    hotfix::GData::scene = nullptr;
    hotfix::GData::asmapdata = nullptr;
    package = std::make_shared<engine::AssetPackage>("DefaultPackage", TILEPAINT_ASSET_DIR);
    package->startOffline();
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::make_unique<CanvasRes>(package, driver.scene());
    uiRoot = driver.scene().createNode("UIRoot");
    uiRoot->addComponent<engine::RectTransform>();
    canvas = uiRoot->addComponent<engine::Canvas>();
    canvas->fitScreen(kWidth, kHeight);
    FW::FView::init(uiRoot, static_cast<float>(kWidth) / canvas->scaleFactor(),
                    static_cast<float>(kHeight) / canvas->scaleFactor());
    FW::FSound::init(uiRoot);
    view = static_cast<hotfix::Ctrl_Game111*>(FW::FView::register_(std::make_unique<hotfix::Ctrl_Game111>()));
  }

  void TearDown() override {
    resetPools();
    FW::FView::reset();
    FW::FSound::reset();
    hotfix::GData::asmapdata = nullptr;
    FW::FC::Res = std::move(previousRes);
    smap::SRandom::setSource(previousDraws);
  }

  static void resetPools() {
    FW::FPool<hotfix::Ctrl_GameSelectBox>::reset();
    FW::FPool<hotfix::Ctrl_GameTile>::reset();
    FW::FPool<hotfix::Ctrl_GameLine>::reset();
    FW::FPool<hotfix::Ctrl_ImageCompleteTile>::reset();
  }

  // Opens the view and starts polling its play area.
  void openView() {
    view->open();
    ASSERT_TRUE(view->isOpen());
    ASSERT_NE(view->gameplay, nullptr);
    uiRoot->addComponent<CanvasPolling>()->play = view->gameplay.get();
    driver.step();
  }

  // The screen pixel of the centre of picture cell (x, y) (or of a point in cells).
  engine::Vec2 screenOfCell(float x, float y) {
    hotfix::Ctrl_GamePlay& play = *view->gameplay;
    play.rt->syncPlacement();
    const engine::Vec3 local{play.orgin.x + 64 * x, play.orgin.y + 64 * y, 0};
    const engine::Vec3 world = play.go->worldTransform().apply(local);
    return canvas->worldToScreen(world);
  }

  // Press on the first cell, one fixed step at each further cell, release: cells in picture cells.
  void stroke(const std::vector<std::pair<int, int>>& cells) {
    std::vector<engine::Vec2> path;
    for (const auto& [x, y] : cells) path.push_back(screenOfCell(static_cast<float>(x), static_cast<float>(y)));
    testsupport::dragThrough(driver, path);
  }

  // Saves the frame beside the test executable for a person to look at and returns its pixels.
  engine::Bitmap screenshot(const std::string& name) { return testsupport::shootFrame(driver.scene(), kWidth, kHeight, name); }

  engine::TestDriver driver{kWidth, kHeight};
  engine::TemporaryDataDir dataDir;
  std::shared_ptr<engine::AssetPackage> package;
  std::unique_ptr<FW::IRes> previousRes;
  std::shared_ptr<smap::SRandomSource> previousDraws;
  engine::Node* uiRoot = nullptr;
  engine::Canvas* canvas = nullptr;
  hotfix::Ctrl_Game111* view = nullptr;
};

}  // namespace canvastest
