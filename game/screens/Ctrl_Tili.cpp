/*
 * Mirrors the shared stamina record in a few controls and keeps no copy of it. changeValue does
 * all the drawing; the timed tick and the advert event are just two triggers for it. The object is
 * not a view, so its owner must call Update for the timed refresh to happen.
 */
#include "game/screens/Ctrl_Tili.h"

#include <string>

#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_TipWuxiantili.h"

namespace hotfix {

Ctrl_Tili::Ctrl_Tili(engine::Node* node) : go(node ? node->handle() : engine::Handle<engine::Node>()) {
  // Must come before the listeners, which are added only to buttons that have been bound. With a
  // null node nothing is bound and the bar shows nothing.
  if (node) FW::FC::UIFormat(*this, node);
  if (ButtonTili) ButtonTili->onClick.addListener([this] { tiliclick(); });
  if (ButtonWXTili) ButtonWXTili->onClick.addListener([this] { wxtiliclick(); });
  FW::GlobalEventSystem::Subscribe<Game_AD_Event>({this, &Ctrl_Tili::adPlayerComplete});
}

// Names the same object and method as the subscription. Without it an advert event would call into
// a destroyed bar.
Ctrl_Tili::~Ctrl_Tili() { FW::GlobalEventSystem::Unsubscribe<Game_AD_Event>({this, &Ctrl_Tili::adPlayerComplete}); }

void Ctrl_Tili::declareBindings(FW::BindTable& t) {
  t.component("ButtonTili", ButtonTili);
  t.component("TextTili", TextTili);
  t.component("ButtonWXTili", ButtonWXTili);
}

void Ctrl_Tili::changeValue() {
  const Game_Tili& record = TiliManage::tili;
  if (engine::Text* text = TextTili.get()) {
    if (record.haswx) {
      text->setText("INF");
      text->setColor(kUnlimitedColor);
    } else {
      text->setText(std::to_string(record.tili) + " / " + std::to_string(record.maxtili));
      text->setColor(kCountColor);
    }
  }
  if (ButtonWXTili) ButtonWXTili->node()->setActive(!record.haswx);
}

void Ctrl_Tili::Update(float dt) {
  runtime += dt;
  // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2: the third frame refreshes and starts again
  // from 0, not from 0.2.
  if (runtime > kRefreshPeriod) {
    runtime = 0;
    changeValue();
  }
}

void Ctrl_Tili::wxtiliclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // Set before the dialog opens, because the dialog chooses what a watched advert pays for by this
  // value.
  GData::playtiliADType = 1;
  FW::FView::open<Ctrl_TipWuxiantili>();
}

void Ctrl_Tili::tiliclick() {}

void Ctrl_Tili::adPlayerComplete(const Game_AD_Event& e) {
  if (e.ret && e.type == Game_AD_Type::tili) changeValue();
}

}  // namespace hotfix
