#pragma once
// Ctrl_TipHuodetishi: the hint dialog, opened by the game screen's hint button while a hint
// still costs an advert. The region timer is paused while it is open. A watched advert pays for
// every hint of the region in play: the game screen learns it from a Game_AD_Event of type 3
// (raised before the dialog closes, so the hint shows before the timer resumes).
#include "game/screens/Ctrl_TipADBase.h"

namespace hotfix {

class Ctrl_TipHuodetishi : public Ctrl_TipADBase {
 public:
  void init() override;
  void playADResult(bool rewarded) override;

 protected:
  Game_AD_Type adType() const override { return Game_AD_Type::tishi; }
  void onOpen() override;
  void onClose() override;
};

}  // namespace hotfix
