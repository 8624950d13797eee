#pragma once
// Ctrl_TipZengjiashijian: the add-time dialog, opened by the region timer (which has paused
// itself): by its add-time button (GData.playtimeADType 1) or when the time ran out (2). A
// watched advert adds the time through a Game_AD_Event of type 4, which the timer answers. Going
// back resumes the timer, or after a time-out opens the repair-failed dialog.
#include "game/screens/Ctrl_TipADBase.h"

namespace hotfix {

class Ctrl_TipZengjiashijian : public Ctrl_TipADBase {
 public:
  void init() override;
  void backClick() override;
  void playADResult(bool rewarded) override;

 protected:
  Game_AD_Type adType() const override { return Game_AD_Type::time; }
};

}  // namespace hotfix
