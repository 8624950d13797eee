#pragma once
// Ctrl_TipXiufushibai: the repair-failed dialog, opened when a region's time ran out and no time
// was added. Back leaves for the level list with the board hidden; restart spends one stamina
// (nothing while stamina is unlimited) and starts the level again, or without stamina opens the
// stamina dialog above it (GData.playtiliADType 3).
#include "game/screens/Ctrl_TipBase.h"

namespace hotfix {

class Ctrl_TipXiufushibai : public Ctrl_TipBase {
 public:
  void init() override;
  void backClick() override;
  void restartClick();

 protected:
  void actionClick() override { restartClick(); }
};

}  // namespace hotfix
