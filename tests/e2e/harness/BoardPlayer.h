#pragma once
// BoardPlayer: plays the region on the board the way a player does, with the pointer. It reads
// the region's answer from the puzzle record in play and drags each rectangle from one corner
// cell to the other in screen pixels, through the main camera and the board's grid node.
#include <optional>
#include <string>

#include "engine/util/Math.h"
#include "tests/e2e/harness/GameSession.h"
#include "tests/e2e/harness/PuzzleAnswer.h"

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
  // Press on one corner cell, drag to the other, release; two frames at each stage.
  void drag(const AnswerRect& rect);
  // Draws every rectangle of the region's answer that is not a fixed box (number 1) and waits
  // until the board stops playing the region. The answer's id, or 0 when no region was in play
  // or the board still plays after the last rectangle.
  int solveRegion();
  // Solves regions until the level is complete (the board no longer starts a region within
  // `seconds`); the number of regions solved.
  int solveLevel(float seconds = 10.0f);

 private:
  GameSession& session_;
};

}  // namespace e2e
