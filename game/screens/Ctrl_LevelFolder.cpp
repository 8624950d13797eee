/*
 * Forwards a tap on a folder button to whoever set its action, passing the index it was given.
 */
#include "game/screens/Ctrl_LevelFolder.h"

#include "framework/FSound.h"
#include "game/data/GValue.h"

namespace hotfix {

void Ctrl_LevelFolder::declareBindings(FW::BindTable& t) {
  PoolBase::declareBindings(t);
  t.component("Imageicon1", Imageicon1);
  t.component("Imageicon2", Imageicon2);
  t.component("ImageIcon1", ImageIcon1);
  t.component("ImageIcon2", ImageIcon2);
  t.component("TextName", TextName);
  t.component("Button1", Button1);
}

void Ctrl_LevelFolder::Start() {
  if (Button1) Button1->onClick.addListener([this] { btnclick(); });
}

void Ctrl_LevelFolder::btnclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // The action is optional; without one a tap only plays the sound.
  if (action) action(index);
}

}  // namespace hotfix
