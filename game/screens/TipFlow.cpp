#include "game/screens/TipFlow.h"

#include "framework/FC.h"
#include "framework/FView.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"
#include "game/screens/Ctrl_Game.h"
#if __has_include("game/screens/Ctrl_Level.h")
#include "game/screens/Ctrl_Level.h"
#define TILEPAINT_HAS_LEVEL_LIST 1
#endif

namespace hotfix {
namespace {

void closeLevelList() {
#ifdef TILEPAINT_HAS_LEVEL_LIST
  FW::FView::close<Ctrl_Level>();
#else
  FW::FC::log("FView.close():找不到Ctrl_Level");
#endif
}

void openLevelList() {
#ifdef TILEPAINT_HAS_LEVEL_LIST
  FW::FView::open<Ctrl_Level>();
#else
  FW::FC::log("FView.open():找不到Ctrl_Level");
#endif
}

}  // namespace

void TipFlow::enterGameFromLevelList() {
  closeLevelList();
  FW::FView::open<Ctrl_Game>();
}

void TipFlow::backToLevelList() {
  FW::FView::close<Ctrl_Game>();
  if (GData::scene) GData::scene->setActive(false);
  openLevelList();
}

}  // namespace hotfix
