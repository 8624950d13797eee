#pragma once
// GameNewPlay: the tutorial state and its ten steps on the first region of "lv1_1". The
// tutorial is active while the "saved" record's tutorial flag (GArchive.config.newplay) is
// unset; `step` is 0 while idle and 1 to 10 while it runs (each box committed at step 10 or
// later adds one more). Only the flag is saved, never the step.
//
//   1, 3  the board shows a hint and the hand drags over it     -> 2, 4 wait for that box
//   5, 7  the hand points at the hint button                    -> 6, 8 the hand over the hint
//   9     the hand points at the timer's add-time button (or any box)
//   10    "go on and finish the rest" until the region is done
//
// Every event (a committed box, the hint tap, the add-time tap) moves the step on at once and
// runs the new step's action 0.5 s of real time later. The board, the game screen and the
// region timer read `isnewplay` and `step` and report through the hooks below.
//
// The tutorial never traps the player: a level record with no open region, or a level that
// cannot be built, ends the tutorial and opens the pack list; a region puzzle that cannot be
// generated ends it on the game screen, whose pause then works; a look-mode value left in the
// game state is put back to play; and finishing the level's last region ends it too.
#include <memory>

#include "engine/scene/Node.h"
#include "game/screens/GameNewPlayUI.h"

namespace hotfix {

class GameNewPlay {
 public:
  static inline int step = 0;
  static inline std::unique_ptr<GameNewPlayUI> gameplayui;
  static constexpr const char* LevelName = "lv1_1";
  static constexpr const char* LevelTitle = "21 X 21 Pixels";
  static constexpr const char* NextLevel = "lv1_2";
  static constexpr float StepDelay = 0.5f;

  // The tutorial is active.
  static bool isnewplay();

  // The home view's start button: sets up and opens the tutorial level.
  static void play();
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
  // The board could not generate the next region's puzzle: while active, the tutorial ends, so
  // that pause leads out of the level.
  static void regionNotGenerated();
  // A region was finished and others remain, or the level's last region was finished: ends
  // the tutorial for good ("saved" written).
  static void Complete();

  // The current step's action.
  static void playstep();

  static void stepshowtips();
  static void stepshowGesture();
  static void steptipGesture();
  static void steptimeGesture();
  static void stepcompleteGesture();
  static void stephideGesture();

  // Forgets the overlay and the step. For tests; the game never calls it.
  static void reset();

 private:
  // One step on, the guidance hidden, the new step's action after the delay.
  static void advance(bool showHint);
  // Ends the tutorial where it cannot be played and lets the player go on from the pack list.
  static void giveUp(const char* why);
};

}  // namespace hotfix
