#include "game/screens/Ctrl_TipHuodetishi.h"

#include "framework/FSound.h"
#include "framework/GlobalEventSystem.h"
#include "game/data/GValue.h"
#include "game/data/Game_ADManage.h"
#include "game/data/Game_AD_Event.h"
#include "game/screens/Ctrl_GameTimeEvent.h"

namespace hotfix {

void Ctrl_TipHuodetishi::init() { initDialog(GValue::ViewTipHuodetishi); }

void Ctrl_TipHuodetishi::onOpen() {
  Ctrl_TipADBase::onOpen();
  FW::GlobalEventSystem::Trigger(Ctrl_GameTimeEvent(false));
}

void Ctrl_TipHuodetishi::onClose() { FW::GlobalEventSystem::Trigger(Ctrl_GameTimeEvent(true)); }

void Ctrl_TipHuodetishi::backClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
}

void Ctrl_TipHuodetishi::playADResult(bool rewarded) {
  if (!rewarded) return;
  Game_ADManage::AddLockADCount(Game_AD_Type::tishi, "");
  FW::GlobalEventSystem::Trigger(Game_AD_Event(true, Game_AD_Type::tishi, ""));
  close();
}

}  // namespace hotfix
