#pragma once
// The stored number puzzle of one region group. Field order is the order the record file
// stores them in.
#include <vector>

#include "puzzle/SArchiveGameMapTile.h"

namespace smap {

struct SArchiveGameMap {
  int id = 0;  // the region group it was made for
  int x = 0;   // the group's left column in the picture
  int y = 0;   // the group's bottom row
  int w = 0;
  int h = 0;
  std::vector<SArchiveGameMapTile> tiles;  // row by row from the bottom row, left to right
};

}  // namespace smap
