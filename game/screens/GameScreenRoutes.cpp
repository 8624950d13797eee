#include "game/screens/GameScreenRoutes.h"

#include "framework/FC.h"
#include "framework/FView.h"

#if __has_include("game/screens/Ctrl_Level.h")
#include "game/screens/Ctrl_Level.h"
#define TILEPAINT_HAS_LEVEL_LIST 1
#endif
#if __has_include("game/screens/Ctrl_Setting.h")
#include "game/screens/Ctrl_Setting.h"
#define TILEPAINT_HAS_SETTINGS 1
#endif
#if __has_include("game/screens/Ctrl_TipHuodetishi.h")
#include "game/screens/Ctrl_TipHuodetishi.h"
#define TILEPAINT_HAS_HINT_DIALOG 1
#endif
#if __has_include("game/screens/Ctrl_TipZengjiashijian.h")
#include "game/screens/Ctrl_TipZengjiashijian.h"
#define TILEPAINT_HAS_ADD_TIME_DIALOG 1
#endif

namespace hotfix::GameScreenRoutes {

namespace {
void reportMissing(const char* view) { FW::FC::log(std::string("FView.open():找不到") + view); }
}  // namespace

void openLevelList() {
#ifdef TILEPAINT_HAS_LEVEL_LIST
  FW::FView::open<Ctrl_Level>();
#else
  reportMissing("Ctrl_Level");
#endif
}

void openSettings() {
#ifdef TILEPAINT_HAS_SETTINGS
  FW::FView::open<Ctrl_Setting>();
#else
  reportMissing("Ctrl_Setting");
#endif
}

void openHintDialog() {
#ifdef TILEPAINT_HAS_HINT_DIALOG
  FW::FView::open<Ctrl_TipHuodetishi>();
#else
  reportMissing("Ctrl_TipHuodetishi");
#endif
}

void openAddTimeDialog() {
#ifdef TILEPAINT_HAS_ADD_TIME_DIALOG
  FW::FView::open<Ctrl_TipZengjiashijian>();
#else
  reportMissing("Ctrl_TipZengjiashijian");
#endif
}

}  // namespace hotfix::GameScreenRoutes
