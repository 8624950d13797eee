#pragma once
// TipFlow: the view changes that several dialogs of layer 7 end with.
namespace hotfix {

class TipFlow {
 public:
  // From the level list into the level set up in GData: the list closes, the game screen opens.
  static void enterGameFromLevelList();
  // From the game screen back to the level list: the game screen closes and the board hides.
  static void backToLevelList();
};

}  // namespace hotfix
