/*
 * Ties the pause of the region timer to the opening and closing of the dialog.
 */
#include "game/screens/Ctrl_TipHuodetishi.h"

#include "framework/GlobalEventSystem.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_GameTimeEvent.h"

namespace hotfix {

void Ctrl_TipHuodetishi::init() { initDialog(GValue::ViewTipHuodetishi); }

void Ctrl_TipHuodetishi::onOpen() {
  Ctrl_TipADBase::onOpen();
  FW::GlobalEventSystem::Trigger(Ctrl_GameTimeEvent(false));
}

// Resuming here covers both ways out, the back button and the paid advert.
void Ctrl_TipHuodetishi::onClose() { FW::GlobalEventSystem::Trigger(Ctrl_GameTimeEvent(true)); }

void Ctrl_TipHuodetishi::playADResult(bool rewarded) {
  if (rewarded) announceReward();
}

}  // namespace hotfix
