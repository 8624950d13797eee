/*
 * Shows how far the current level has got and routes the player onward from a pause. Opening reads
 * the level record in GData and turns its tile counts into the text and slider. The buttons close
 * the dialog first and then open their target through the screen routes.
 */
#include "game/screens/Ctrl_GameTip.h"

#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_LevelNode.h"
#include "game/screens/GameScreenRoutes.h"
#include "game/screens/LevelProgress.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

void Ctrl_GameTip::init() {
  layer = GValue::Layer_gametip;
  template_ = GValue::ViewGameTip;
}

void Ctrl_GameTip::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.node("levelnode", levelnode);
  t.component("SliderProgress", SliderProgress);
  t.component("TextProgress", TextProgress);
  t.component("Buttongame", Buttongame);
  t.component("Buttonreset", Buttonreset);
  t.component("Buttonexit", Buttonexit);
}

void Ctrl_GameTip::Start() {
  if (Buttongame) Buttongame->onClick.addListener([this] { gameclick(); });
  if (Buttonreset) Buttonreset->onClick.addListener([this] { setclick(); });
  if (Buttonexit) Buttonexit->onClick.addListener([this] { exitclick(); });
  // Start runs after the bindings, so levelnode is resolved by the time the display is initialised
  // on it.
  node = std::make_unique<Ctrl_LevelNode>();
  node->init(levelnode.get());
}

void Ctrl_GameTip::onOpen() { setData(); }

void Ctrl_GameTip::setData() {
  const auto& record = GData::asmapdata;
  // Without a record the dialog shows 0. With 30 of 120 tiles finished, x is 25 and the slider
  // gets 0.25.
  const float x = record ? LevelProgress::percent(record->finishcount, record->allcount) : 0.0f;
  if (TextProgress) TextProgress->setText(LevelProgress::percentText(x));
  if (SliderProgress) SliderProgress->setValue(x * 0.01f);
}

void Ctrl_GameTip::gameclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
}

void Ctrl_GameTip::setclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  GameScreenRoutes::openSettings();
}

void Ctrl_GameTip::exitclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  // The board is a world object outside the views, so closing the game screen is not relied on to
  // hide it.
  if (GData::scene) GData::scene->setActive(false);
  GameScreenRoutes::openLevelList();
  FW::FView::close<Ctrl_Game>();
}

}  // namespace hotfix
