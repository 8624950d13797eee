#pragma once
// HotFix: the static game entry. start() runs the rest of start-up once the asset package is
// open (the puzzle engine's link to the shared generator and the debug log, scene root, UI fit,
// camera and board sizes, view registration, the loading view);
// Update and FixedUpdate are the per-frame and fixed-step dispatch that GameMain forwards from
// the very first frame on; changeScreen re-fits the layers, open views, backdrop and board after a resize.
//
// Nothing here runs at pause, resume or shutdown.
#include "app/ScreenFit.h"

namespace engine {
class Node;
}

namespace hotfix {

class HotFix {
 public:
  static void start(engine::Node* sceneRoot, engine::Node* uiRoot);
  // Per frame: the game state tick, the open views, the finished effects.
  static void Update();
  // Per fixed step: the open views, with the game time since the previous fixed step.
  static void FixedUpdate();
  // After a screen change: resizes layers and open views, the world backdrop to cover the new
  // view, and has an open game screen's board fit what it shows to the new view. The camera
  // size and the board sizes keep their start-up values. Does nothing before start() has fitted
  // the UI.
  static void changeScreen();

  static bool isformat() { return state().isformat; }

  // Forgets the static state as if it had never been used. For tests.
  static void reset();

 private:
  struct State {
    float oldtime;          // game time of the previous fixed step
    bool isformat = false;  // set once start() has fitted the UI and registered the views
  };
  // The static state; its first use captures the game time as oldtime.
  static State& state();

  static void initgamescene(engine::Node* sceneRoot);
  static void initgameui(engine::Node* uiRoot);
  static void applyBoardSizes(const ScreenFit& fit);
};

}  // namespace hotfix
