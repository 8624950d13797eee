/*
 * Pairs the closing of one view with the opening of the next; the old view is closed first in both
 * directions.
 */
#include "game/screens/TipFlow.h"

#include "framework/FView.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Level.h"

namespace hotfix {

void TipFlow::enterGameFromLevelList() {
  FW::FView::close<Ctrl_Level>();
  FW::FView::open<Ctrl_Game>();
}

void TipFlow::backToLevelList() {
  FW::FView::close<Ctrl_Game>();
  // The board is switched off separately from the game view, and skipped while GData holds no
  // scene.
  if (GData::scene) GData::scene->setActive(false);
  FW::FView::open<Ctrl_Level>();
}

}  // namespace hotfix
