#include "app/HotFix.h"

#include "engine/gfx/Camera.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/RoutineManage.h"
#include "game/board/Scene_Back.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/data/PuzzleEngineLink.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Loading.h"
#include "game/screens/ViewRegister.h"

namespace hotfix {

HotFix::State& HotFix::state() {
  // Built by whichever member asks first, which may be a tick that runs before start().
  static State s{engine::Time::time(), false};
  return s;
}

void HotFix::reset() { state() = State{engine::Time::time(), false}; }

void HotFix::start(engine::Node* sceneRoot, engine::Node* uiRoot) {
  state();
  FW::FC::log("开始游戏HotFix");
  // Before any view can ask for a puzzle: its draws come from the shared generator and its
  // lines reach the debug log.
  PuzzleEngineLink::install();
  initgamescene(sceneRoot);
  initgameui(uiRoot);
  ViewRegister::register_();
  // Raised before the loading view opens, so a resize from then on is passed to the views.
  state().isformat = true;
  FW::FView::open<Ctrl_Loading>();
}

void HotFix::initgamescene(engine::Node* sceneRoot) {
  if (!sceneRoot) {
    FW::FC::log("GameCommon.scene is null");
    return;
  }
  FW::FScene::init(sceneRoot);
}

void HotFix::initgameui(engine::Node* uiRoot) {
  if (!uiRoot) {
    FW::FC::log("GameCommon.UI is null");
    return;
  }
  uiRoot->addComponent<FW::RoutineManage>();
  // At 540 x 960 the scale is min(0.36, 0.32) = 0.32, which gives a UI area of 1687.5 x 3000.
  const ScreenFit fit = fitScreen(engine::Screen::width(), engine::Screen::height());
  FW::FView::init(uiRoot, fit.uiWidth, fit.uiHeight);
  if (engine::Camera* camera = engine::Camera::main(uiRoot->scene())) {
    camera->setOrthographicSize(fit.cameraSize);
  } else {
    engine::Log::error("start-up: the scene has no main camera; the world is not fitted");
  }
  applyBoardSizes(fit);
  FW::FSound::init(uiRoot);
}

void HotFix::applyBoardSizes(const ScreenFit& fit) {
  GData::GameW = fit.gameW;
  GData::GameH = fit.gameH;
  GData::scenew = fit.sceneW;
  GData::sceneh = fit.sceneH;
}

void HotFix::Update() {
  state();
  const float dt = engine::Time::deltaTime();
  GData::run(dt);
  FW::FView::run(dt);
  FW::FSound::run(dt);
}

void HotFix::FixedUpdate() {
  State& s = state();
  const float now = engine::Time::time();
  const float dt = now - s.oldtime;
  // With 2.00 stored and 2.02 now, the views get 0.02.
  s.oldtime = engine::Time::time();
  FW::FView::fixedrun(dt);
}

void HotFix::changeScreen() {
  if (!state().isformat) return;
  const float s = uiScaleFor(engine::Screen::width(), engine::Screen::height());
  FW::FView::changeSize(static_cast<float>(engine::Screen::width()) / s,
                        static_cast<float>(engine::Screen::height()) / s);
  // Last, once the world view has its new shape: the backdrop covers it edge to edge.
  if (GData::back) GData::back->fitView();
  // The board fits the region in play, or the whole picture, to the new view and bars.
  if (auto* game = FW::FView::getView<Ctrl_Game>(); game && game->isOpen()) {
    game->fitBoard();
    if (GData::scene) GData::scene->refit();
  }
}

}  // namespace hotfix
