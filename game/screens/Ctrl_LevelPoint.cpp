/*
 * Shows whether its page is the current one and forwards taps to its action.
 */
#include "game/screens/Ctrl_LevelPoint.h"

#include "framework/FSound.h"
#include "game/data/GValue.h"

namespace hotfix {

void Ctrl_LevelPoint::declareBindings(FW::BindTable& t) {
  PoolBase::declareBindings(t);
  t.component("Imageicon1", Imageicon1);
  t.component("Imageicon2", Imageicon2);
  t.component("Button1", Button1);
}

void Ctrl_LevelPoint::Start() {
  if (Button1) Button1->onClick.addListener([this] { btnclick(); });
}

void Ctrl_LevelPoint::btnclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // The action is optional; without one a tap only plays the sound.
  if (action) action(index);
}

void Ctrl_LevelPoint::setindex(int useindex) {
  // Compares with the dot's own index, so index must be assigned before this is called.
  if (Imageicon1) Imageicon1->node()->setActive(useindex == index);
  if (Imageicon2) Imageicon2->node()->setActive(useindex != index);
}

}  // namespace hotfix
