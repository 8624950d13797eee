#pragma once
// The answer of a stored number puzzle: its solution rectangles, read from the tiles' `tips`
// ids, in board cells (the picture's columns and rows). A puzzle whose rectangles are not whole,
// or whose number does not match its area, is reported as a fault as well. Header only.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "puzzle/SArchiveGameMap.h"

namespace testsupport {

struct CellRect {
  int sx = 0, sy = 0, ex = 0, ey = 0;  // inclusive board cells: left, bottom, right, top
  int number = 0;                      // the number shown in it
  int area() const { return (ex - sx + 1) * (ey - sy + 1); }
};

struct PuzzleAnswer {
  std::vector<CellRect> rects;  // by tips id, 1 first
  std::vector<std::string> faults;
};

inline PuzzleAnswer answerOf(const smap::SArchiveGameMap& puzzle) {
  struct Gathered {
    CellRect rect;
    int tiles = 0;
    int numbers = 0;
  };
  PuzzleAnswer answer;
  std::map<int, Gathered> byTips;
  for (const auto& tile : puzzle.tiles) {
    if (tile.tips < 1) {
      answer.faults.push_back("a tile at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) +
                              ") has no solution rectangle");
      continue;
    }
    const int x = puzzle.x + tile.x;
    const int y = puzzle.y + tile.y;
    auto [it, fresh] = byTips.try_emplace(tile.tips, Gathered{CellRect{x, y, x, y, 0}});
    CellRect& r = it->second.rect;
    r.sx = std::min(r.sx, x);
    r.sy = std::min(r.sy, y);
    r.ex = std::max(r.ex, x);
    r.ey = std::max(r.ey, y);
    ++it->second.tiles;
    if (tile.text > 0) {
      ++it->second.numbers;
      r.number = tile.text;
    }
  }
  for (const auto& [tips, g] : byTips) {
    const std::string name = "rectangle " + std::to_string(tips);
    if (g.tiles != g.rect.area()) answer.faults.push_back(name + " is not whole");
    if (g.numbers != 1) answer.faults.push_back(name + " holds " + std::to_string(g.numbers) + " numbers");
    else if (g.rect.number != g.rect.area()) answer.faults.push_back(name + "'s number is not its area");
    answer.rects.push_back(g.rect);
  }
  return answer;
}

}  // namespace testsupport
