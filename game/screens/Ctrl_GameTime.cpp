#include "game/screens/Ctrl_GameTime.h"

#include "engine/loop/Time.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/GlobalEventSystem.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/TimeFormat.h"
#include "game/screens/GameNewPlay.h"
#include "game/screens/GameScreenRoutes.h"

namespace hotfix {

Ctrl_GameTime::Ctrl_GameTime(engine::Node* timer) {
  go = timer ? timer->handle() : engine::Handle<engine::Node>();
  FW::FC::UIFormat(*this, timer);
  if (ButtonTimeAD) ButtonTimeAD->onClick.addListener([this] { addtimeClick(); });
  if (timer) animator = engine::Handle<engine::Animator>(timer->getComponent<engine::Animator>());
  if (animator) animator->play("stop");
  FW::GlobalEventSystem::Subscribe<Ctrl_GameTimeEvent>({this, &Ctrl_GameTime::gametimehander});
  FW::GlobalEventSystem::Subscribe<Game_AD_Event>({this, &Ctrl_GameTime::adPlayerComplete});
}

Ctrl_GameTime::~Ctrl_GameTime() {
  // The game keeps the timer for the whole run; a test that drops it must not leave the bus
  // calling into freed memory.
  FW::GlobalEventSystem::Unsubscribe<Ctrl_GameTimeEvent>({this, &Ctrl_GameTime::gametimehander});
  FW::GlobalEventSystem::Unsubscribe<Game_AD_Event>({this, &Ctrl_GameTime::adPlayerComplete});
}

void Ctrl_GameTime::declareBindings(FW::BindTable& t) {
  t.component("TextTime", TextTime);
  t.component("ButtonTimeAD", ButtonTimeAD);
}

void Ctrl_GameTime::setText() {
  if (TextTime) TextTime->setText(TimeFormat::getTimeFM(static_cast<std::int32_t>(time)));
}

void Ctrl_GameTime::resetTime() {
  time = maxtime;
  isplay = false;
  setText();
}

void Ctrl_GameTime::setPlaying(bool play) { isplay = play; }

void Ctrl_GameTime::Update() {
  if (!isplay) return;
  time -= engine::Time::deltaTime();
  setText();
  if (time >= 0) return;
  if (GameNewPlay::isnewplay()) {
    addTime();
    return;
  }
  timeOut();
}

void Ctrl_GameTime::timeOut() {
  isplay = false;
  GData::playtimeADType = 2;
  GameScreenRoutes::openAddTimeDialog();
}

void Ctrl_GameTime::addTime() {
  time += adaddtime;
  if (animator) animator->play("play");
}

void Ctrl_GameTime::addtimeClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  if (!GameNewPlay::isnewplay()) {
    isplay = false;
    GData::playtimeADType = 1;
    GameScreenRoutes::openAddTimeDialog();
    return;
  }
  if (GameNewPlay::step == 9) {
    addTime();
    GameNewPlay::ClickTime();
  } else if (GameNewPlay::step >= 10 && time < tutorialTimeCap) {
    addTime();
  }
}

bool Ctrl_GameTime::regionInPlay() { return GData::scene && GData::scene->playing; }

void Ctrl_GameTime::gametimehander(const Ctrl_GameTimeEvent& e) {
  // A resume outside play (a dialog closed in look mode or between regions) would start a
  // countdown that later times out over a finished picture: only a region in play resumes.
  isplay = e.playtime && regionInPlay();
}

void Ctrl_GameTime::adPlayerComplete(const Game_AD_Event& e) {
  if (!e.ret || e.type != Game_AD_Type::time) return;
  addTime();
  isplay = regionInPlay();
}

}  // namespace hotfix
