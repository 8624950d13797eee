#pragma once
// One tile of a stored number puzzle, relative to its region group's corner.
namespace smap {

struct SArchiveGameMapTile {
  int x = 0;
  int y = 0;
  int color = 0;  // palette id, at least 1
  int text = 0;   // the number shown on the tile (the rectangle's tile count), else 0
  int tips = 0;   // id of the solution rectangle holding the tile, 1..n

  SArchiveGameMapTile() = default;
  SArchiveGameMapTile(int x_, int y_, int color_, int text_, int tips_)
      : x(x_), y(y_), color(color_), text(text_), tips(tips_) {}
};

}  // namespace smap
