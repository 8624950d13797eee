/*
 * Builds the views and passes their ownership to FView; no pointer is kept here, so they are
 * reached through FView afterwards.
 */
#include "game/screens/ViewRegister.h"

#include <memory>

#include "framework/FView.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_GameTip.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Loading.h"
#include "game/screens/Ctrl_SaveImage.h"

namespace hotfix {

// Each call creates and hands over a new set, so call it once.
void ViewRegister::register_() {
  FW::FView::register_(std::make_unique<Ctrl_Loading>());
  FW::FView::register_(std::make_unique<Ctrl_Home>());
  FW::FView::register_(std::make_unique<Ctrl_Game>());
  FW::FView::register_(std::make_unique<Ctrl_GameTip>());
  FW::FView::register_(std::make_unique<Ctrl_SaveImage>());
}

}  // namespace hotfix
