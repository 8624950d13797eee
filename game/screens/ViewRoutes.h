#pragma once
// ViewRoutes: the ways from the menus into the game screen, the tutorial and the advert dialogs.
// The menus reach those views only through here, so each route is written once.
namespace hotfix {

class ViewRoutes {
 public:
  // The game screen, for the level set up in GData.
  static void openGame();
  // The unlock-level dialog, over the level list.
  static void openUnlockDialog();
  // The unlimited-stamina dialog; GData.playtiliADType says who opened it.
  static void openStaminaDialog();
  // True while the tutorial is not done (the "saved" record's tutorial flag is unset).
  static bool tutorialPending();
  // Opens the tutorial level directly.
  static void startTutorial();
};

}  // namespace hotfix
