// CPU time of one headless frame of the play board, after the desktop start-up chain has built
// the board over the real asset package: a 48 x 48 picture fully revealed behind a 14 x 14
// region in play (196 tile nodes and 196 outline nodes live), at 540 x 960 and 1080 x 1920.
//   Still        the same board with nothing moving.
//   Moving       tiles popping in and the camera travelling, again every half second.
//   CameraMove   a real move between regions, frame by frame: the region is completed (outline
//                gone, tiles shrinking, camera out to half scale over 1 s), then the next one
//                starts (outline and tiles laid out, tiles popping in, camera in over 1 s after
//                0.2 s). Counters: the mean and the worst frame, and frames over 16 ms. With
//                TILEPAINT_TRACE_FRAMES=<file> every frame's CPU milliseconds go to the file.
//   LoopAtRest   the frame loop's own passes (starts, fixed steps, updates, destroys) with the
//                board at rest, nothing drawn: what a frame costs when there is nothing to draw.
//   Ideal        the cheapest way to draw the same still pixels: clear, the visible picture as
//                one opaque texture, the region layer as one blended copy.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <vector>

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

constexpr int kPicture = 48;
constexpr int kRegion = 14;
constexpr float kFrame = 1.0f / 60.0f;

// Sixteen completed 12 x 12 regions of six colours.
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

// A 14 x 14 region at (at, at) and its puzzle: one number in seven tiles.
struct Region {
  smap::SArchiveMapGroup group;
  smap::SArchiveGameMap puzzle;
  explicit Region(int at) {
    group.id = 99 + at;
    group.x = group.y = puzzle.x = puzzle.y = at;
    group.w = group.h = puzzle.w = puzzle.h = kRegion;
    for (int y = 0; y < kRegion; ++y)
      for (int x = 0; x < kRegion; ++x) {
        group.tiles.emplace_back(x, y, 3);
        puzzle.tiles.emplace_back(x, y, 3, (x + 2 * y) % 7 == 0 ? 4 : 0, 1);
      }
  }
};

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct BoardScreen {
  int width, height;
  engine::TemporaryDataDir dataDir;
  engine::TestDriver driver;
  std::unique_ptr<engine::Renderer2D> out;
  hotfix::Scene_Game* board = nullptr;
  Region region{17};
  Region next{5};

  BoardScreen(int w, int h) : width(w), height(h), driver(w, h), out(engine::Renderer2D::createHeadless(w, h)) {
    forgetStaticState();
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    hotfix::buildStartScene(driver.scene());
    driver.runFor(1.2f, kFrame);
    board = hotfix::GData::scene;
    if (!board) return;
    FW::FView::close<hotfix::Ctrl_Home>();  // the board alone, as the game screen plays it
    hotfix::GData::asmapdata = revealedPicture();
    board->lookgame(hotfix::GData::asmapdata);  // the whole picture, and no region flow of its own
    run(4.0f);                                  // the paced reveal of every cell
    startRegion(region, 0, 0.5f);
    settle();
  }
  ~BoardScreen() { forgetStaticState(); }
  void startRegion(const Region& r, float wait, float move) {
    board->stilemapline->drawline(r.group);
    board->stile->drawtile(r.puzzle, board->colorlist);
    board->animation->gotogroup(wait, move, r.group);
  }
  // Frames of 1/60 s with the board's frame tick, as the game screen gives it.
  void run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
      driver.step(kFrame);
      board->Update(kFrame);
    }
  }
  void settle() {
    run(1.2f);
    engine::FrameRenderer::drawFrame(driver.scene(), *out);
  }
  // Pop-ins and a camera move under way again.
  void setMoving() {
    for (auto& node : board->stile->tilelist) node->showani(0);
    board->animation->zoomout(region.group, 1.0f, 0.8f);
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
    driver.step(kFrame);
    board->Update(kFrame);
    engine::FrameRenderer::drawFrame(driver.scene(), *out);
    out->present();
  }
};

bool skipUnready(benchmark::State& state, const BoardScreen& screen) {
  if (screen.ready()) return false;
  state.SkipWithError("the board was not built or not revealed");
  return true;
}

void BM_BoardFrameMoving(benchmark::State& state) {
  BoardScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (skipUnready(state, screen)) return;
  int frames = 0;
  for (auto _ : state) {
    if (frames++ % 30 == 0) screen.setMoving();  // every half second of frames
    screen.frame();
  }
}
BENCHMARK(BM_BoardFrameMoving)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_BoardFrameStill(benchmark::State& state) {
  BoardScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (skipUnready(state, screen)) return;
  for (auto _ : state) screen.frame();
}
BENCHMARK(BM_BoardFrameStill)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_BoardLoopAtRest(benchmark::State& state) {
  BoardScreen screen(540, 960);
  if (skipUnready(state, screen)) return;
  for (auto _ : state) {
    screen.driver.step(kFrame);
    screen.board->Update(kFrame);
  }
  state.counters["nodes"] = static_cast<double>(screen.driver.scene().preOrder().size());
}
BENCHMARK(BM_BoardLoopAtRest)->Unit(benchmark::kMicrosecond);

// One move between regions per iteration: the first region is completed, the next one starts,
// and back again on the next iteration.
void BM_BoardCameraMove(benchmark::State& state) {
  BoardScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (skipUnready(state, screen)) return;
  std::vector<double> frameMs;
  const Region* from = &screen.region;
  const Region* to = &screen.next;
  for (auto _ : state) {
    auto* board = screen.board;
    board->stilemapline->erasureline();
    board->stile->erasuretile();
    board->animation->zoomout(from->group, 1.0f, 0.5f);
    for (int f = 0; f < 60; ++f) {
      const double t0 = threadCpuMs();
      screen.frame();
      frameMs.push_back(threadCpuMs() - t0);
    }
    screen.startRegion(*to, 0.2f, 1.0f);
    for (int f = 0; f < 90; ++f) {
      const double t0 = threadCpuMs();
      screen.frame();
      frameMs.push_back(threadCpuMs() - t0);
    }
    std::swap(from, to);
  }
  if (frameMs.empty()) return;
  double sum = 0, worst = 0;
  int slow = 0;
  for (double ms : frameMs) sum += ms, worst = std::max(worst, ms), slow += ms > 16.0 ? 1 : 0;
  state.counters["frame_ms_mean"] = sum / static_cast<double>(frameMs.size());
  state.counters["frame_ms_worst"] = worst;
  state.counters["frames_over_16ms"] = slow;
  if (const char* path = std::getenv("TILEPAINT_TRACE_FRAMES")) {
    std::ofstream trace(path, std::ios::app);
    trace << "# " << screen.width << "x" << screen.height << ": CPU ms of each frame of the move\n";
    for (double ms : frameMs) trace << ms << "\n";
  }
}
BENCHMARK(BM_BoardCameraMove)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(std::getenv("TILEPAINT_BENCH_BRIEF") ? 1 : 2);

// The same still pixels at their cheapest: the visible picture as one opaque texture of the
// output's size, then the region layer (its outline and numbers over transparent texels) as one
// blended copy.
void BM_BoardFrameIdeal(benchmark::State& state) {
  BoardScreen screen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (skipUnready(state, screen)) return;
  const engine::Bitmap still = screen.out->readPixels();
  auto picture = engine::Texture::fromBitmap(still, "picture");
  // The region's square on screen, with the faint cell grid's alpha and opaque outline pixels.
  const int side = std::min(screen.width, screen.height) * kRegion * 36 / 540;
  engine::Bitmap layer(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const bool line = x % 36 < 3 || y % 36 < 3;
      layer.set(x, y, line ? engine::Rgba8{77, 51, 26, 255} : engine::Rgba8{255, 255, 255, 38});
    }
  auto region = engine::Texture::fromBitmap(layer, "region");
  const float x = static_cast<float>(screen.width - side) * 0.5f, y = static_cast<float>(screen.height - side) * 0.5f;
  for (auto _ : state) {
    screen.out->clear(engine::Color::black());
    screen.out->drawTexture(*picture, {0, 0, screen.width, screen.height},
                            {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)});
    screen.out->drawTexture(*region, {0, 0, side, side}, {x, y, static_cast<float>(side), static_cast<float>(side)});
    screen.out->present();
  }
}
BENCHMARK(BM_BoardFrameIdeal)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
