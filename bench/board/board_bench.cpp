// CPU time of one headless frame of the play board at 540 x 960, after the desktop start-up chain
// has built the board over the real asset package: a 48 x 48 picture fully revealed behind a
// 14 x 14 region in play (196 tile nodes and 196 outline nodes live). "Moving" keeps tiles
// popping in and the camera travelling; "Still" is the same board with nothing moving.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/HotFix.h"
#include "app/StartScene.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/DataDir.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Game.h"
#include "game/board/Scene_Tile.h"
#include "game/board/Scene_Tilemapline.h"
#include "game/data/GData.h"
#include "game/screens/Ctrl_Home.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kPicture = 48;
constexpr int kRegion = 14;

// Sixteen completed 12 x 12 regions of six colours, and a 14 x 14 region to play.
std::shared_ptr<smap::SArchiveMapData> revealedPicture() {
  auto record = std::make_shared<smap::SArchiveMapData>();
  record->am = std::make_shared<smap::SArchiveMap>();
  record->am->w = record->am->h = kPicture;
  record->am->colors = {{0, 0, 0, 0},        {0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1},
                        {0.95f, 0.8f, 0.2f, 1}, {0.5f, 0.3f, 0.2f, 1}, {0.9f, 0.9f, 0.8f, 1}};
  for (int by = 0; by < 4; ++by)
    for (int bx = 0; bx < 4; ++bx) {
      smap::SArchiveMapGroup g;
      g.id = static_cast<int>(record->am->groups.size()) + 1;
      g.x = bx * 12, g.y = by * 12, g.w = 12, g.h = 12;
      for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) g.tiles.emplace_back(x, y, 1 + (bx * 12 + x + by * 12 + y) / 8 % 6);
      record->cglist.push_back(g.id);
      record->am->groups.push_back(std::move(g));
    }
  record->allcount = record->finishcount = kPicture * kPicture;
  return record;
}

struct BoardScreen {
  engine::TemporaryDataDir dataDir;
  engine::TestDriver driver{kWidth, kHeight};
  std::unique_ptr<engine::Renderer2D> out = engine::Renderer2D::createHeadless(kWidth, kHeight);
  hotfix::Scene_Game* board = nullptr;
  smap::SArchiveMapGroup region;
  smap::SArchiveGameMap puzzle;

  BoardScreen() {
    forgetStaticState();
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    hotfix::buildStartScene(driver.scene());
    driver.runFor(1.2f, 1.0f / 60.0f);
    board = hotfix::GData::scene;
    if (!board) return;
    FW::FView::close<hotfix::Ctrl_Home>();  // the board alone, as the game screen plays it
    hotfix::GData::asmapdata = revealedPicture();
    board->startgame(hotfix::GData::asmapdata);
    run(4.0f);  // the paced reveal of every cell
    region.id = 99;
    region.x = region.y = 17;
    region.w = region.h = kRegion;
    puzzle.x = puzzle.y = 17;
    puzzle.w = puzzle.h = kRegion;
    for (int y = 0; y < kRegion; ++y)
      for (int x = 0; x < kRegion; ++x) {
        region.tiles.emplace_back(x, y, 3);
        puzzle.tiles.emplace_back(x, y, 3, (x + 2 * y) % 7 == 0 ? 4 : 0, 1);
      }
    board->stilemapline->drawline(region);
    board->stile->drawtile(puzzle, board->colorlist);
    board->animation->gotogroup(0, 0.5f, region);
    settle();
  }
  ~BoardScreen() { forgetStaticState(); }
  // Frames of 1/60 s with the board's frame tick, as the game screen gives it.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      driver.step(1.0f / 60.0f);
      board->Update(1.0f / 60.0f);
    }
  }
  void settle() {
    run(1.2f);
    engine::FrameRenderer::drawFrame(driver.scene(), *out);
  }
  // Pop-ins and a camera move under way again.
  void setMoving() {
    for (auto& node : board->stile->tilelist) node->showani(0);
    board->animation->zoomout(region, 1.0f, 0.8f);
  }
  static void forgetStaticState() {
    FW::FView::reset();
    FW::FSound::reset();
    FW::FScene::reset();
    hotfix::HotFix::reset();
    hotfix::GData::asmapdata.reset();
  }
  bool ready() const { return board && board->Tilemapcomplete->tileCount() == kPicture * kPicture; }
  void frame() {
    driver.step(1.0f / 60.0f);
    board->Update(1.0f / 60.0f);
    engine::FrameRenderer::drawFrame(driver.scene(), *out);
    out->present();
  }
};

void BM_BoardFrameMoving(benchmark::State& state) {
  BoardScreen screen;
  if (!screen.ready()) {
    state.SkipWithError("the board was not built or not revealed");
    return;
  }
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 30 == 0) screen.setMoving();  // every half second of frames
    screen.frame();
  }
}
BENCHMARK(BM_BoardFrameMoving)->Unit(benchmark::kMillisecond);

void BM_BoardFrameStill(benchmark::State& state) {
  BoardScreen screen;
  if (!screen.ready()) {
    state.SkipWithError("the board was not built or not revealed");
    return;
  }
  for (auto _ : state) screen.frame();
}
BENCHMARK(BM_BoardFrameStill)->Unit(benchmark::kMillisecond);

}  // namespace
