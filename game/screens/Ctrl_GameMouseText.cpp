#include "game/screens/Ctrl_GameMouseText.h"

#include "framework/FC.h"

namespace hotfix {

Ctrl_GameMouseText::Ctrl_GameMouseText(engine::Node* readout, engine::RectTransform* reference) {
  go = readout ? readout->handle() : engine::Handle<engine::Node>();
  rect = engine::Handle<engine::RectTransform>(reference);
  FW::FC::UIFormat(*this, readout);
}

void Ctrl_GameMouseText::declareBindings(FW::BindTable& t) {
  t.component("Imageicon", Imageicon);
  t.component("Textvalue", Textvalue);
}

engine::Color Ctrl_GameMouseText::tintFor(int cells, int number, bool iserror) const {
  if (iserror) return color3;
  if (number == 0 || cells < number) return color1;
  if (cells == number) return color2;
  return color3;
}

void Ctrl_GameMouseText::FixedUpdate() {
  if (go) go->setActive(false);
}

}  // namespace hotfix
