/*
 * Gathers the tiles of a stored puzzle into one bounding box per `tips` id, then judges each box
 * by what was counted in it. The judging waits for a second loop, because a box and its counts are
 * final only after the last tile. A rectangle with faults is still returned next to them.
 */
#include "tests/e2e/harness/PuzzleAnswer.h"

#include <algorithm>
#include <map>

namespace e2e {

PuzzleAnswer answerOf(const smap::SArchiveGameMap& puzzle) {
  PuzzleAnswer answer;
  struct Gathered {
    // Starts inside out, so that the first tile sets all four edges through min and max.
    AnswerRect rect{1 << 30, 1 << 30, -(1 << 30), -(1 << 30), 0};
    int tiles = 0;
    int numbers = 0;
  };
  std::map<int, Gathered> byTips;
  for (const auto& tile : puzzle.tiles) {
    if (tile.tips < 1) {
      answer.faults.push_back("a tile at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) +
                              ") has no solution rectangle");
      continue;
    }
    Gathered& g = byTips[tile.tips];
    const int x = puzzle.x + tile.x;
    const int y = puzzle.y + tile.y;
    g.rect.left = std::min(g.rect.left, x);
    g.rect.right = std::max(g.rect.right, x);
    g.rect.bottom = std::min(g.rect.bottom, y);
    g.rect.top = std::max(g.rect.top, y);
    ++g.tiles;
    if (tile.text > 0) {
      ++g.numbers;
      g.rect.number = tile.text;
    }
  }
  for (const auto& [tips, g] : byTips) {
    const std::string name = "rectangle " + std::to_string(tips);
    // Three tiles in an L span a 2 by 2 box: 3 against an area of 4.
    if (g.tiles != g.rect.area()) answer.faults.push_back(name + " is not whole");
    if (g.numbers != 1) answer.faults.push_back(name + " holds " + std::to_string(g.numbers) + " numbers");
    else if (g.rect.number != g.rect.area()) answer.faults.push_back(name + "'s number is not its area");
    answer.rects.push_back(g.rect);
  }
  return answer;
}

}  // namespace e2e
