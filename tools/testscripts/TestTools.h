#pragma once
// TestTools: a blank puzzle grid for trying out the puzzle code by hand.
#include "puzzle/SGameMap.h"

namespace hotfix {

class TestTools {
 public:
  // A map with id, x and y 0 and the given w and h: h rows of w tiles, tile (j, i) in row i
  // and column j, colour 0, neighbours linked; no rectangles. h of 0 or less gives no rows,
  // w of 0 or less h empty rows. A grid above the puzzle code's tile limit has no rows.
  static smap::SGameMap CreateGameMap(int w, int h);
};

}  // namespace hotfix
