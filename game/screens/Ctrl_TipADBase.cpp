#include "game/screens/Ctrl_TipADBase.h"

#include <memory>

#include "engine/platform/Log.h"
#include "framework/FSound.h"
#include "game/data/GValue.h"
#include "framework/GlobalEventSystem.h"
#include "game/data/Game_ADManage.h"
#include "game/data/Game_AD_Event.h"

namespace hotfix {

void Ctrl_TipADBase::playADClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  if (m_waiting) return;
  m_waiting = true;
  const std::uint64_t request = ++m_request;
  auto paid = std::make_shared<bool>(false);
  Game_ADManage::PlayAD(adType(), [this, request, paid](bool rewarded) {
    if (*paid || request != m_request) return;
    m_waiting = false;
    if (!isOpen()) {
      // The player left the dialog before the advert answered: the views it would act on are
      // no longer the ones that asked, so the answer pays nothing and changes nothing.
      engine::Log::info("advert answer after its dialog was closed: no reward");
      return;
    }
    if (rewarded) *paid = true;
    playADResult(rewarded);
  });
}

void Ctrl_TipADBase::announceReward() {
  Game_ADManage::AddLockADCount(adType(), "");
  FW::GlobalEventSystem::Trigger(Game_AD_Event(true, adType(), ""));
  close();
}

void Ctrl_TipADBase::onOpen() {
  // An answer still outstanding from an earlier opening no longer counts.
  m_waiting = false;
  ++m_request;
}

}  // namespace hotfix
