#include "game/screens/ViewRoutes.h"

#include <string>

#include "framework/FC.h"
#include "game/data/GArchive.h"

namespace hotfix {

namespace {

// The miss line FView itself writes for a view that is not registered.
void missing(const std::string& view) { FW::FC::log("FView.open():找不到" + view); }

}  // namespace

void ViewRoutes::openGame() { missing("Ctrl_Game"); }

void ViewRoutes::openUnlockDialog() { missing("Ctrl_TipJiesuoguanqia"); }

void ViewRoutes::openStaminaDialog() { missing("Ctrl_TipWuxiantili"); }

bool ViewRoutes::tutorialPending() { return !GArchive::config.newplay; }

void ViewRoutes::startTutorial() { missing("Ctrl_Game"); }

}  // namespace hotfix
