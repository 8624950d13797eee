// Headless timings of the game screen over the real asset package, after the desktop start-up
// chain has opened the home view (540 x 960 window):
// - RegionSetUp/<level>: the board's set-up of the largest region of the level's picture, the
//   puzzle's generation and the layout of its tiles and outline (the record is cut from the
//   picture once; each iteration sets the board up again on a record holding only that region).
// - LevelFrame: one frame of a level in play (loop step: board, timer, count-up, UI), and
//   LevelFrameDrawn: the same with the frame drawn (world camera, then the UI canvas).
// Records go to a temporary data directory; sound to the silent backend.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/HotFix.h"
#include "app/StartScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "engine/util/Random.h"
#include "framework/FView.h"
#include "game/board/Scene_Game.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "puzzle/SArchiveMap.h"
#include "puzzle/SArchiveMapData.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The started game, shared by every benchmark of the run.
struct Game {
  engine::TemporaryDataDir dataDir;
  engine::TestDriver driver{kWidth, kHeight};
  std::unique_ptr<engine::Renderer2D> out = engine::Renderer2D::createHeadless(kWidth, kHeight);

  Game() {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    engine::Random::seed(1);
    hotfix::buildStartScene(driver.scene());
    driver.runFor(1.2f, 1.0f / 60.0f);
    hotfix::GArchive::config.newplay = true;  // no tutorial
  }
  bool ready() const { return hotfix::GData::scene && hotfix::GData::bagconfig && hotfix::GData::levelvo; }

  // Sets the level parameters for a level as the level list does.
  void choose(const hotfix::BagConfigNodeVO& pack, int number) {
    auto& vo = *hotfix::GData::levelvo;
    vo.id = number;
    vo.levelname = vo.resname = "lv" + std::to_string(pack.id) + "_" + std::to_string(number);
    vo.leveltile = "";
    hotfix::GData::indexbag = const_cast<hotfix::BagConfigNodeVO*>(&pack);
    hotfix::GData::nextlevel = "lv" + std::to_string(pack.id) + "_" + std::to_string(number + 1);
  }
};

Game& game() {
  static Game g;
  return g;
}

// A copy of the record holding only its largest region, none completed.
std::shared_ptr<smap::SArchiveMapData> largestRegionOnly(const smap::SArchiveMapData& record) {
  const smap::SArchiveMapGroup* largest = nullptr;
  for (const auto& g : record.am->groups)
    if (!largest || g.tiles.size() > largest->tiles.size()) largest = &g;
  auto copy = std::make_shared<smap::SArchiveMapData>(record);
  copy->am = std::make_shared<smap::SArchiveMap>(*record.am);
  copy->am->groups = {*largest};
  copy->cglist.clear();
  copy->finishcount = 0;
  copy->allcount = static_cast<int>(largest->tiles.size());
  return copy;
}

void BM_RegionSetUp(benchmark::State& state, const hotfix::BagConfigNodeVO* pack, int number) {
  Game& g = game();
  g.choose(*pack, number);
  auto record = hotfix::Tools::creategamedata(*hotfix::GData::levelvo);
  if (!record || record->am->groups.empty()) {
    state.SkipWithError("the picture gave no record");
    return;
  }
  auto region = largestRegionOnly(*record);
  hotfix::GData::asmapdata = region;
  int failed = 0;
  for (auto _ : state) {
    hotfix::GData::scene->startgame(region);
    if (!hotfix::GData::asmapdata->gamemap) ++failed;
    state.PauseTiming();
    hotfix::GData::asmapdata->gamemap = nullptr;
    hotfix::GData::scene->setActive(false);
    state.ResumeTiming();
  }
  const auto& largest = region->am->groups.front();
  state.counters["tiles"] = static_cast<double>(largest.tiles.size());
  state.counters["w"] = largest.w;
  state.counters["h"] = largest.h;
  state.counters["no_puzzle"] = failed;
}

// The game screen open on level 2 of the first pack, its first region in play.
bool openLevelInPlay() {
  Game& g = game();
  g.choose(hotfix::GData::bagconfig->bags.at(0), 2);
  hotfix::GData::asmapdata = hotfix::Tools::creategamedata(*hotfix::GData::levelvo);
  if (!hotfix::GData::asmapdata) return false;
  FW::FView::close<hotfix::Ctrl_Home>();
  FW::FView::open<hotfix::Ctrl_Game>();
  for (int i = 0; i < 300 && !hotfix::GData::scene->playing; ++i) g.driver.step(1.0f / 60.0f);
  engine::FrameRenderer::drawFrame(g.driver.scene(), *g.out);  // uploads textures, fills the text cache
  return hotfix::GData::scene->playing;
}

void BM_LevelFrame(benchmark::State& state, bool drawn) {
  Game& g = game();
  if (!hotfix::GData::scene->playing && !openLevelInPlay()) {
    state.SkipWithError("no region came into play");
    return;
  }
  for (auto _ : state) {
    g.driver.step(1.0f / 60.0f);
    if (drawn) engine::FrameRenderer::drawFrame(g.driver.scene(), *g.out);
    // Keep the region's clock from running out during a long run.
    FW::FView::getView<hotfix::Ctrl_Game>()->gametime->time = 120;
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (!game().ready()) return 1;
  for (const auto& pack : hotfix::GData::bagconfig->bags) {
    for (int n = 1; n <= pack.count; ++n) {
      const std::string name = "RegionSetUp/lv" + std::to_string(pack.id) + "_" + std::to_string(n);
      benchmark::RegisterBenchmark(name.c_str(), BM_RegionSetUp, &pack, n)->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("LevelFrame", BM_LevelFrame, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LevelFrameDrawn", BM_LevelFrame, true)->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
