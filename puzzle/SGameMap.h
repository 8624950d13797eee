#pragma once
// The working grid of one region group while its number puzzle is generated and proved:
// the region's bounding box as tiles that know their neighbours, and the puzzle
// rectangles. It owns its tiles; rectangles and neighbour links point into it, so it can
// be moved but not copied.
#include <vector>

#include "puzzle/SGameTile.h"
#include "puzzle/SGameTileGroup.h"

namespace smap {

struct SGameMap {
  int id = 0;  // the region group's id
  int x = 0;   // the box's left column in the picture
  int y = 0;   // the box's bottom row
  int w = 0;
  int h = 0;
  std::vector<std::vector<SGameTile>> tiles;  // [y][x]
  std::vector<SGameTileGroup> groups;         // in the order they were cut

  SGameMap() = default;
  SGameMap(SGameMap&&) = default;
  SGameMap& operator=(SGameMap&&) = default;
  SGameMap(const SGameMap&) = delete;
  SGameMap& operator=(const SGameMap&) = delete;
};

}  // namespace smap
