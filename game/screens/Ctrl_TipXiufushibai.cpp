#include "game/screens/Ctrl_TipXiufushibai.h"

#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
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
  if (!TiliManage::tili.haswx) {
    if (TiliManage::tili.tili <= 0) {
      GData::playtiliADType = 3;
      FW::FView::open<Ctrl_TipWuxiantili>();
      return;
    }
    TiliManage::useTili();
  }
  close();
  FW::FView::open<Ctrl_Game>();
}

}  // namespace hotfix
