#pragma once
// One stored region group: its bounding box in the picture and its coloured tiles.
// Field order is the order the record file stores them in.
#include <vector>

#include "puzzle/SArchiveMapTile.h"

namespace smap {

struct SArchiveMapGroup {
  int id = 0;  // 1-based position in SArchiveMap::groups
  int x = 0;   // left column of the box in the picture
  int y = 0;   // bottom row of the box
  int w = 0;
  int h = 0;
  std::vector<SArchiveMapTile> tiles;  // cell by cell, bottom row first inside each cell
};

}  // namespace smap
