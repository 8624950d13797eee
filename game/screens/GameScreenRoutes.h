#pragma once
// The views that the game screen, its timer and the pause dialog open: the level list, the
// settings, the hint dialog and the add-time dialog.
namespace hotfix::GameScreenRoutes {

void openLevelList();
void openSettings();
void openHintDialog();
void openAddTimeDialog();

}  // namespace hotfix::GameScreenRoutes
