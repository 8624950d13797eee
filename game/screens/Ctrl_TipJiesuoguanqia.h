#pragma once
// Ctrl_TipJiesuoguanqia: the unlock dialog, opened by the level list on a locked level
// (GData.levelvo names it, GData.asmapdata holds its record). A watched advert unlocks the level
// for good and enters it without spending stamina.
#include "game/screens/Ctrl_TipADBase.h"

namespace hotfix {

class Ctrl_TipJiesuoguanqia : public Ctrl_TipADBase {
 public:
  void init() override;
  void playADResult(bool rewarded) override;

 protected:
  Game_AD_Type adType() const override { return Game_AD_Type::level; }
};

}  // namespace hotfix
