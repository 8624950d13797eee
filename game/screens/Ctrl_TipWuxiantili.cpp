/*
 * Spends a watched stamina advert according to the reason stored in GData::playtiliADType. The
 * reason is read when the answer arrives, so it must keep its value while the dialog is open.
 * changeTili redraws the marks from the stamina record, at each opening and after an advert that
 * leaves the dialog open.
 */
#include "game/screens/Ctrl_TipWuxiantili.h"

#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Game_ADManage.h"
#include "game/data/Game_AD_Event.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_TipXiufushibai.h"
#include "game/screens/TipFlow.h"

namespace hotfix {

void Ctrl_TipWuxiantili::init() { initDialog(GValue::ViewTipWuxiantili); }

void Ctrl_TipWuxiantili::declareBindings(FW::BindTable& t) {
  Ctrl_TipADBase::declareBindings(t);
  t.node("Imagekey1", Imagekey1);
  t.node("Imagekey2", Imagekey2);
  t.node("Imagekey3", Imagekey3);
  t.node("Imagekey4", Imagekey4);
  t.node("Imagekey5", Imagekey5);
}

void Ctrl_TipWuxiantili::onOpen() {
  Ctrl_TipADBase::onOpen();
  changeTili();
}

void Ctrl_TipWuxiantili::changeTili() {
  const int count = TiliManage::tili.wxtlcount;
  const engine::Handle<engine::Node>* keys[] = {&Imagekey1, &Imagekey2, &Imagekey3, &Imagekey4, &Imagekey5};
  for (int i = 0; i < 5; ++i) {
    // A count of 3 lights the first three marks and leaves the other two dark.
    if (*keys[i]) (*keys[i])->setActive(count >= i + 1);
  }
  // Switching the button off at the limit is what stops further adverts; playADResult does not
  // check the count again.
  if (Button2) Button2->setInteractable(count < TiliManage::wxtlcount);
}

void Ctrl_TipWuxiantili::playADResult(bool rewarded) {
  FW::FC::log(std::string("-------PlayAD：") + (rewarded ? "True" : "False"));
  if (!rewarded) return;
  FW::FC::log("-------PlayADtili");
  Game_ADManage::AddLockADCount(Game_AD_Type::tili, "");
  switch (GData::playtiliADType) {
    case 1:
      FW::FC::log("无限体力增加");
      // The record changes first, because both the stamina bars, told by the event, and changeTili
      // read it afterwards.
      TiliManage::AddADTili(1, 1);
      FW::GlobalEventSystem::Trigger(Game_AD_Event(true, Game_AD_Type::tili, ""));
      changeTili();
      break;
    case 2:
      // Passes 0 where the first case passes 1: this advert pays for the entry that follows, and
      // no stamina is spent here.
      TiliManage::AddADTili(0, 1);
      close();
      TipFlow::enterGameFromLevelList();
      break;
    case 3:
      TiliManage::AddADTili(0, 1);
      close();
      // The repair-failed dialog stayed open beneath this one, so it has to go before the game
      // screen opens again.
      FW::FView::close<Ctrl_TipXiufushibai>();
      FW::FView::open<Ctrl_Game>();
      break;
    default:
      break;
  }
}

}  // namespace hotfix
