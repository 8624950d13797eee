#pragma once
// BoardPointer: the pointer as the play board reads it at each fixed step. The board draws only
// with presses that are its own. A press becomes the board's at the first step that sees it
// held, when no view stands above the game screen (a dialog, the pause dialog, the settings)
// and the UI has not taken it (it lands on no button, bar or veil: Input's press owner). Every
// other press is left alone for its whole length, even after the view above closes.
//
// A press of the board is lost when a view comes to stand above the game screen while it is
// held: the board hears that once (lost) and the rest of the press is nobody's, so a drag
// under way ends without a release.
namespace hotfix {

class BoardPointer {
 public:
  // One fixed step. `viewAbove`: a view stands above the game screen now.
  void step(bool viewAbove);
  // The board's press is held at this step.
  bool held() const { return mine_; }
  // The board's press was taken from it at this step.
  bool lost() const { return lost_; }
  // A press held now is nobody's (a set-up of the board: the press began on another screen).
  void forget();

 private:
  bool wasHeld_ = false;  // the button was held at the previous step this object saw
  bool mine_ = false;
  bool lost_ = false;
};

}  // namespace hotfix
