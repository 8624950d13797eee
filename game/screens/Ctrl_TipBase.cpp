/*
 * Supplies the common bindings, layer and button wiring, leaving subclasses to decide what the
 * buttons do.
 */
#include "game/screens/Ctrl_TipBase.h"

#include "framework/FSound.h"
#include "game/data/GValue.h"

namespace hotfix {

void Ctrl_TipBase::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("ImageIcon", ImageIcon);
  t.component("Button1", Button1);
  t.component("Button2", Button2);
}

void Ctrl_TipBase::initDialog(const char* templateName) {
  layer = GValue::Layer_gametip;
  template_ = templateName;
}

void Ctrl_TipBase::backClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
}

void Ctrl_TipBase::Start() {
  // Both listeners call virtual methods, so an override of backClick or actionClick takes effect
  // without wiring of its own.
  if (Button1) Button1->onClick.addListener([this] { backClick(); });
  if (Button2) Button2->onClick.addListener([this] { actionClick(); });
}

}  // namespace hotfix
