#pragma once
// One coloured tile of a stored region group, relative to the group's bottom-left corner.
namespace smap {

struct SArchiveMapTile {
  int x = 0;
  int y = 0;
  int color = 0;  // palette id, at least 1

  SArchiveMapTile() = default;
  SArchiveMapTile(int x_, int y_, int color_) : x(x_), y(y_), color(color_) {}
};

}  // namespace smap
