/*
 * Gives the paused region timer its way on, by a paid advert or by going back.
 */
#include "game/screens/Ctrl_TipZengjiashijian.h"

#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_GameTimeEvent.h"
#include "game/screens/Ctrl_TipXiufushibai.h"

namespace hotfix {

void Ctrl_TipZengjiashijian::init() { initDialog(GValue::ViewTipZengjiashijian); }

void Ctrl_TipZengjiashijian::backClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  // Any reason other than 1 counts as a time-out. Only reason 1 resumes the timer, since no time
  // is left otherwise.
  if (GData::playtimeADType != 1) {
    FW::FView::open<Ctrl_TipXiufushibai>();
  } else {
    FW::GlobalEventSystem::Trigger(Ctrl_GameTimeEvent(true));
  }
}

void Ctrl_TipZengjiashijian::playADResult(bool rewarded) {
  if (rewarded) announceReward();
}

}  // namespace hotfix
