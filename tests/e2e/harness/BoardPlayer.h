#pragma once
// BoardPlayer: plays the region on the board the way a player does, with the pointer. It reads
// the region's answer from the puzzle record in play and drags each rectangle from one corner
// cell to the other in screen pixels, through the main camera and the board's grid node.
#include <optional>
#include <string>

#include "engine/util/Math.h"
#include "tests/e2e/harness/GameSession.h"
#include "tests/common/PuzzleAnswer.h"

namespace e2e {

class BoardPlayer {
 public:
  explicit BoardPlayer(GameSession& session) : session_(session) {}

  // True while the board accepts rectangles.
  static bool boardPlaying();
  // The number puzzle in play (its region is the board's current one), or null.
  static const smap::SArchiveGameMap* puzzleInPlay();

  // Frames until the board accepts rectangles and has stopped moving; false when it does not
  // within `seconds`.
  bool waitForRegion(float seconds = 10.0f);
  // The screen pixel over the centre of a picture cell, as the board's camera shows it now.
  std::optional<engine::Vec2> cellPoint(int x, int y) const;
  // True when a committed box on the board covers exactly the rectangle.
  static bool covered(const testsupport::CellRect& rect);
  // The board's last hint rectangle, when it has shown one.
  static std::optional<testsupport::CellRect> hint();
  // Press on one corner cell, drag to the other, release; two frames at each stage.
  void drag(const testsupport::CellRect& rect);
  // Draws every rectangle of the region's answer that is neither a fixed box (number 1) nor
  // covered already. The region's id when the board then stops playing it, else 0.
  int solveRegion();
  // True when the level record in play has the region finished.
  static bool regionFinished(int id);
  // The tutorial's region, step by step as its prompts ask: the hinted rectangles, the hint
  // button twice, the add-time button, then the rest of the region (the steps end early when
  // the hinted rectangles already finish it). The region's id when it ends the tutorial,
  // else 0.
  int solveTutorialRegion();
  // Solves regions until the level is complete (the board no longer starts a region within
  // `seconds`); the number of regions solved.
  int solveLevel(float seconds = 10.0f);

 private:
  GameSession& session_;
};

}  // namespace e2e
