#pragma once
// A small level record for the canvas board: a 6 x 5 picture with two regions, and a
// hand-made puzzle for region 1 (4 x 3 at picture cell (1, 1)) with four answer rectangles:
//
//   row 2   b .  b 4 | r .  r .        3 x 1 of 3 red   at (0..2, 0), number at (0, 0)
//   row 1   b .  b . | r 4  r .        1 x 1 of 1 blue  at (3, 0): a fixed box
//   row 0   r 3  r .  r . | b 1        2 x 2 of 4 blue  at (0..1, 1..2), number at (1, 2)
//                                      2 x 2 of 4 red   at (2..3, 1..2), number at (2, 1)
// (puzzle-relative cells; add (1, 1) for picture cells)
#include <memory>

#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveMapData.h"

namespace canvastest {

inline std::shared_ptr<smap::SArchiveMapData> smallRecord() {
  auto map = std::make_shared<smap::SArchiveMap>();
  map->w = 6;
  map->h = 5;
  map->colors = {{0, 0, 0, 0}, {0.85f, 0.25f, 0.2f, 1}, {0.2f, 0.4f, 0.85f, 1}};
  smap::SArchiveMapGroup one;
  one.id = 1;
  one.x = 1;
  one.y = 1;
  one.w = 4;
  one.h = 3;
  const int colours[3][4] = {{1, 1, 1, 2}, {2, 2, 1, 1}, {2, 2, 1, 1}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) one.tiles.emplace_back(x, y, colours[y][x]);
  }
  smap::SArchiveMapGroup two;
  two.id = 2;
  two.x = 0;
  two.y = 4;
  two.w = 3;
  two.h = 1;
  for (int x = 0; x < 3; ++x) two.tiles.emplace_back(x, 0, 2);
  map->groups = {one, two};
  auto record = std::make_shared<smap::SArchiveMapData>();
  record->am = map;
  record->allcount = 15;
  return record;
}

inline std::shared_ptr<smap::SArchiveGameMap> smallPuzzle() {
  auto p = std::make_shared<smap::SArchiveGameMap>();
  p->id = 1;
  p->x = 1;
  p->y = 1;
  p->w = 4;
  p->h = 3;
  // x, y, colour, number, answer rectangle
  p->tiles = {{0, 0, 1, 3, 1}, {1, 0, 1, 0, 1}, {2, 0, 1, 0, 1}, {3, 0, 2, 1, 2}, {0, 1, 2, 0, 3}, {1, 1, 2, 0, 3},
              {2, 1, 1, 4, 4}, {3, 1, 1, 0, 4}, {0, 2, 2, 0, 3}, {1, 2, 2, 4, 3}, {2, 2, 1, 0, 4}, {3, 2, 1, 0, 4}};
  return p;
}

}  // namespace canvastest
