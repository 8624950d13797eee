/*
 * Decides whether a level may start, spending a point from the shared TiliManage state or opening
 * the stamina dialog.
 */
#include "game/screens/StaminaGate.h"

#include "framework/FView.h"
#include "game/data/GData.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_TipWuxiantili.h"

namespace hotfix {

bool StaminaGate::spendOrOpenDialog(std::int32_t adType) {
  if (TiliManage::tili.haswx) return true;
  if (TiliManage::tili.tili < 1) {
    // Set before the open, so the reason is in place while the dialog opens.
    GData::playtiliADType = adType;
    FW::FView::open<Ctrl_TipWuxiantili>();
    return false;
  }
  TiliManage::useTili();
  return true;
}

}  // namespace hotfix
