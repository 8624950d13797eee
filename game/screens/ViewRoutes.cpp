/*
 * Forwards each menu route to FView or to GameNewPlay and keeps no state of its own, so what a
 * route shows depends on what the caller has set in GData beforehand.
 */
#include "game/screens/ViewRoutes.h"

#include "framework/FView.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_TipJiesuoguanqia.h"
#include "game/screens/Ctrl_TipWuxiantili.h"
#include "game/screens/GameNewPlay.h"

namespace hotfix {

void ViewRoutes::openGame() { FW::FView::open<Ctrl_Game>(); }

void ViewRoutes::openUnlockDialog() { FW::FView::open<Ctrl_TipJiesuoguanqia>(); }

void ViewRoutes::openStaminaDialog() { FW::FView::open<Ctrl_TipWuxiantili>(); }

bool ViewRoutes::tutorialPending() { return GameNewPlay::isnewplay(); }

void ViewRoutes::startTutorial() { GameNewPlay::play(); }

}  // namespace hotfix
