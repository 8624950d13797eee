#pragma once
// One rectangle of the cell cut. After the cut a cell is shrunk to the box of its coloured
// tiles (unless it has none or is full); grouping then links it to the coloured cells it
// shares a border with.
#include <vector>

namespace smap {

struct SCell {
  int id = 0;  // from 1; rejected cells leave gaps in the ids
  int x = 0;   // bottom-left tile
  int y = 0;
  int w = 0;
  int h = 0;
  int count = 0;       // coloured tiles inside the rectangle
  bool xpoint = true;  // still to add the corner point on its right
  bool ypoint = true;  // still to add the corner point above it
  int element = 0;     // id of its region group, 0 while none
  std::vector<SCell*> adjoincells;  // coloured cells sharing at least one tile of border

  SCell() = default;
  SCell(int x_, int y_, int id_) : id(id_), x(x_), y(y_) {}

  int xmax() const { return x + w; }
  int ymax() const { return y + h; }
};

// A corner where a cell may start.
struct Point {
  int x = 0;
  int y = 0;
  Point() = default;
  Point(int x_, int y_) : x(x_), y(y_) {}
};

}  // namespace smap
