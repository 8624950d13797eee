#include "game/screens/Ctrl_Game.h"

#include "game/data/GValue.h"

namespace hotfix {

Ctrl_Game::Ctrl_Game() = default;
Ctrl_Game::~Ctrl_Game() = default;

void Ctrl_Game::init() {
  layer = GValue::Layer_game;
  template_ = GValue::ViewGame;
}

void Ctrl_Game::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.node("ImageTime", ImageTime);
  t.node("ImageTishiAD", ImageTishiAD);
  t.component("ButtonPause", ButtonPause);
  t.component("ButtonTips", ButtonTips);
  t.component("ButtonReset", ButtonReset);
  t.component("ButtonSave", ButtonSave);
  t.component("ButtonComplete", ButtonComplete);
  t.component("SliderProgress", SliderProgress);
  t.component("TextProgress", TextProgress);
  t.node("boxtext", boxtext);
  t.component("Texttile", Texttile);
  t.component("Imagebar", Imagebar);
  t.component("ButtonSaveImage", ButtonSaveImage);
  t.node("newplay", newplay);
}

void Ctrl_Game::startPlay() {}
void Ctrl_Game::completeMiniLevel() {}
void Ctrl_Game::completeLevel() {}
void Ctrl_Game::adPlayerComplete(const Game_AD_Event&) {}
void Ctrl_Game::openADTishi() {}
void Ctrl_Game::closeADTishi() {}
void Ctrl_Game::progressani(float) {}
void Ctrl_Game::pauseclick() {}
void Ctrl_Game::tipsclick() {}
void Ctrl_Game::resetclick() {}
void Ctrl_Game::saveclick() {}
void Ctrl_Game::completeclick() {}
void Ctrl_Game::Start() {}
void Ctrl_Game::onOpen() {}
void Ctrl_Game::FixedUpdate(float) {}
void Ctrl_Game::Update(float) {}

}  // namespace hotfix
