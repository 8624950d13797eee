#pragma once
// One tile of the working grid of a region's number puzzle.
namespace smap {

struct SGameTile {
  int x = 0;
  int y = 0;
  int color = 0;  // palette id; 0 = not part of the region
  int text = 0;   // the number shown; above 0 only on a rectangle's number tile
  int group = 0;  // id of the rectangle holding it, written when the puzzle is stored
  SGameTile* left = nullptr;  // neighbours in the same grid, null at the edges
  SGameTile* right = nullptr;
  SGameTile* top = nullptr;
  SGameTile* bottom = nullptr;
  bool use = false;  // the generator's mark: not available to a new rectangle
  int usetext = 0;   // the fill check's mark: id of the rectangle covering it, 0 or less = none
};

}  // namespace smap
