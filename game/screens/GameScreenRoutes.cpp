/*
 * Each function opens one view by its type through FView, so callers need only the small header
 * and none of the four view headers.
 */
#include "game/screens/GameScreenRoutes.h"

#include "framework/FView.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_Setting.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"

namespace hotfix::GameScreenRoutes {

void openLevelList() { FW::FView::open<Ctrl_Level>(); }

void openSettings() { FW::FView::open<Ctrl_Setting>(); }

void openHintDialog() { FW::FView::open<Ctrl_TipHuodetishi>(); }

void openAddTimeDialog() { FW::FView::open<Ctrl_TipZengjiashijian>(); }

}  // namespace hotfix::GameScreenRoutes
