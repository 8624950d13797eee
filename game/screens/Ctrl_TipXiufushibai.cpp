#include "game/screens/Ctrl_TipXiufushibai.h"

#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/StaminaGate.h"
#include "game/screens/TipFlow.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

void Ctrl_TipXiufushibai::init() { initDialog(GValue::ViewTipXiufushibai); }

void Ctrl_TipXiufushibai::backClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  TipFlow::backToLevelList();
}

namespace {

// Every region of the level in GData is recorded: opening it again only finishes it.
bool levelIsWhole() {
  const auto& record = GData::asmapdata;
  return record && record->finishcount >= record->allcount;
}

}  // namespace

void Ctrl_TipXiufushibai::restartClick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  // A finished level costs nothing to open again.
  if (!levelIsWhole() && !StaminaGate::spendOrOpenDialog(3)) return;
  close();
  FW::FView::open<Ctrl_Game>();
}

}  // namespace hotfix
