#pragma once
// The views that the game screen, its timer and the pause dialog open: the level list, the
// settings, the hint dialog and the add-time dialog. A view this build does not hold is reported the way FView reports an open of
// an unregistered view ("FView.open():找不到" and the class name), so the request is never silent.
namespace hotfix::GameScreenRoutes {

void openLevelList();
void openSettings();
void openHintDialog();
void openAddTimeDialog();

}  // namespace hotfix::GameScreenRoutes
