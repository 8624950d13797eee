/*
 * Offers two ways on after a lost region: back to the level list or another try.
 */
#include "game/screens/Ctrl_TipXiufushibai.h"

#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/StaminaGate.h"
#include "game/screens/TipFlow.h"

namespace hotfix {

void Ctrl_TipXiufushibai::init() { initDialog(GValue::ViewTipXiufushibai); }

void Ctrl_TipXiufushibai::backClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  TipFlow::backToLevelList();
}

void Ctrl_TipXiufushibai::restartClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // On false the stamina dialog has opened above. This dialog stays open, and a paid advert there
  // closes it and restarts the level.
  if (!StaminaGate::spendOrOpenDialog(3)) return;
  close();
  FW::FView::open<Ctrl_Game>();
}

}  // namespace hotfix
