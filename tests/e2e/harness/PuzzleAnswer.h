#pragma once
// The answer of a stored number puzzle: its solution rectangles, read from the tiles' `tips`
// ids, in picture cells. A puzzle whose rectangles are not whole, or whose number does not
// match its area, is reported as a fault instead.
#include <string>
#include <vector>

#include "puzzle/SArchiveGameMap.h"

namespace e2e {

struct AnswerRect {
  int left = 0;    // picture column of the left cell
  int bottom = 0;  // picture row of the bottom cell
  int right = 0;   // inclusive
  int top = 0;     // inclusive
  int number = 0;  // the number shown in it
  int area() const { return (right - left + 1) * (top - bottom + 1); }
};

struct PuzzleAnswer {
  std::vector<AnswerRect> rects;  // by tips id, 1 first
  std::vector<std::string> faults;
};

PuzzleAnswer answerOf(const smap::SArchiveGameMap& puzzle);

}  // namespace e2e
