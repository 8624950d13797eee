/*
 * Turns a watched advert into an unlocked level and goes straight into it.
 */
#include "game/screens/Ctrl_TipJiesuoguanqia.h"

#include "engine/platform/Log.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Game_ADManage.h"
#include "game/screens/TipFlow.h"

namespace hotfix {

void Ctrl_TipJiesuoguanqia::init() { initDialog(GValue::ViewTipJiesuoguanqia); }

void Ctrl_TipJiesuoguanqia::playADResult(bool rewarded) {
  if (!rewarded) return;
  if (!GData::levelvo || !GData::asmapdata) {
    // Opened without a level to unlock: count nothing, enter nothing.
    engine::Log::error("unlock dialog: no level is set up to unlock");
    close();
    return;
  }
  // Counted under the level's name, so the advert belongs to this level alone, and recorded before
  // the level is entered.
  Game_ADManage::AddLockADCount(Game_AD_Type::level, GData::levelvo->levelname);
  close();
  TipFlow::enterGameFromLevelList();
}

}  // namespace hotfix
