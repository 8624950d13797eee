/*
 * Shows one pack and reports taps on it. The owner fills in vo, data and clickaction and then
 * calls change, which redraws from those records; a changed record shows only after the next call.
 */
#include "game/screens/Ctrl_BagNode.h"

#include <cstdint>

#include "engine/gfx/Sprite.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "game/data/GValue.h"

namespace hotfix {

void Ctrl_BagNode::declareBindings(FW::BindTable& t) {
  PoolBase::declareBindings(t);
  t.component("ImageIcon", ImageIcon);
  t.component("Textname", Textname);
  t.component("Textbfb", Textbfb);
  t.component("Button1", Button1);
}

void Ctrl_BagNode::Start() {
  if (Button1) Button1->onClick.addListener([this] { btnclick(); });
}

std::string Ctrl_BagNode::percentText(int opencount, int count) {
  // Widened before multiplying, so a large count cannot overflow an int. Truncation keeps an
  // unfinished pack below 100: 199 of 200 gives 19900 / 200 = 99.
  const std::int64_t percent = count == 0 ? 0 : static_cast<std::int64_t>(opencount) * 100 / count;
  return std::to_string(percent) + "%";
}

void Ctrl_BagNode::change() {
  if (!vo) return;
  if (ImageIcon) ImageIcon->setSprite(FW::FC::Res->getAloneSpriteSync(vo->icon));
  if (Textname) Textname->setText(vo->name);
  if (!Textbfb) return;
  if (data) {
    Textbfb->setText(percentText(data->opencount, vo->count));
  } else {
    // Without a progress entry, only a pack of type 1 shows a number.
    Textbfb->setText(vo->type == 1 ? "0%" : "?");
  }
}

void Ctrl_BagNode::btnclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  if (clickaction && vo) clickaction(this);
}

void Ctrl_BagNode::setdata(BagConfigNodeVO* v, const BagConfigData* d) {
  vo = v;
  data = d;
}

}  // namespace hotfix
