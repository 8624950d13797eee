#pragma once
// A region group while the region map is built: its cells, its box and the candidates it
// may still grow by.
#include <vector>

#include "puzzle/SCell.h"

namespace smap {

struct SMapGameElement {
  int id = 0;
  int sx = 9999;  // box, bottom-left inclusive
  int sy = 9999;
  int ex = 0;     // box, right and top exclusive
  int ey = 0;
  int count = 0;  // coloured tiles: the sum of its cells' counts
  bool perfect = false;   // reached the minimum tile count while growing
  bool complete = false;  // stopped growing
  std::vector<SCell*> cells;      // in the order they joined
  std::vector<SCell*> linkcells;  // ungrouped coloured cells bordering the group

  int w() const { return ex - sx; }
  int h() const { return ey - sy; }
};

}  // namespace smap
