#pragma once
// GameNewPlay: the tutorial state. The tutorial is active while the "saved" record's tutorial
// flag (GArchive.config.newplay) is unset; `step` is 0 while idle and 1 to 10 while it runs
// (each box committed at step 10 or later adds one more). Only the flag is saved, never the step.
//
// The board, the game screen and the region timer read `isnewplay` and `step` and report to it
// through the hooks below; each hook does nothing while the tutorial is not active.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace hotfix {

class GameNewPlay {
 public:
  static inline int step = 0;

  // The tutorial is active.
  static bool isnewplay();

  // The game screen's first opening hands over the overlay's root; it is hidden at once.
  static void setUI(engine::Node* ui);
  // The game screen opened: while active, the tutorial starts again at step 1.
  static void onOpen();
  // A region's board is ready: while active, the current step's action runs.
  static void onStartPlay();
  // The board committed a box.
  static void FinishedDraw();
  // The hint button was tapped at step 5 or 7.
  static void ClickTip();
  // The add-time button was tapped at step 9.
  static void ClickTime();
  // A region was finished and others remain: ends the tutorial for good ("saved" written).
  static void Complete();

  // The current step's action.
  static void playstep();

  // Forgets the overlay and the step. For tests; the game never calls it.
  static void reset();

 private:
  static void nextstep();

  static inline engine::Handle<engine::Node> ui_;
};

}  // namespace hotfix
