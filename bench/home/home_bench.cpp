// CPU time of one headless frame of the home view at the window's first size (540 x 960),
// after the desktop start-up chain has run over the real asset package: the drawing alone
// (world camera, then the UI canvas), and a whole frame (one loop step, then the drawing).
// Records go to a temporary data directory; sound to the silent backend.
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
#include "game/screens/Ctrl_Home.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A started game showing the home view.
struct HomeScreen {
  engine::TemporaryDataDir dataDir;
  engine::TestDriver driver{kWidth, kHeight};
  std::unique_ptr<engine::Renderer2D> out = engine::Renderer2D::createHeadless(kWidth, kHeight);

  HomeScreen() {
    forgetStaticState();
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    hotfix::buildStartScene(driver.scene());
    driver.runFor(1.2f, 1.0f / 60.0f);
    engine::FrameRenderer::drawFrame(driver.scene(), *out);  // uploads textures, fills the text cache
  }
  ~HomeScreen() { forgetStaticState(); }
  // The framework keeps its state for the whole run; each benchmark run starts a new game.
  static void forgetStaticState() {
    FW::FView::reset();
    FW::FSound::reset();
    FW::FScene::reset();
    hotfix::HotFix::reset();
  }
  bool ready() const {
    auto* home = FW::FView::getView<hotfix::Ctrl_Home>();
    return home && home->isOpen();
  }
};

void BM_HomeViewDraw(benchmark::State& state) {
  HomeScreen home;
  if (!home.ready()) {
    state.SkipWithError("the home view did not open");
    return;
  }
  for (auto _ : state) {
    engine::FrameRenderer::drawFrame(home.driver.scene(), *home.out);
    home.out->present();
  }
}
BENCHMARK(BM_HomeViewDraw)->Unit(benchmark::kMillisecond);

void BM_HomeViewStepAndDraw(benchmark::State& state) {
  HomeScreen home;
  if (!home.ready()) {
    state.SkipWithError("the home view did not open");
    return;
  }
  for (auto _ : state) {
    home.driver.step(1.0f / 60.0f);
    engine::FrameRenderer::drawFrame(home.driver.scene(), *home.out);
    home.out->present();
  }
}
BENCHMARK(BM_HomeViewStepAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
