#pragma once
// The region map of a picture while it is built (in memory only): the tile grid, the cells
// of the cut and the region groups. The map owns its cells and groups; every other list
// refers to them.
#include <memory>
#include <vector>

#include "puzzle/SCell.h"
#include "puzzle/SMapGameElement.h"
#include "puzzle/SPicture.h"

namespace smap {

struct SMapTile {
  int x = 0;
  int y = 0;
  int color = 0;    // palette id
  int cell = 0;     // id of the cell last stamped on it, 0 while free
  int element = 0;  // always 0
};

struct SMap {
  int w = 0;
  int h = 0;
  std::vector<SColor> colors;                // the palette of the picture
  std::vector<std::vector<SMapTile>> tiles;  // [y][x]
  std::vector<std::unique_ptr<SCell>> cells;  // in the order they were recorded
  std::vector<std::unique_ptr<SMapGameElement>> elements;
};

}  // namespace smap
