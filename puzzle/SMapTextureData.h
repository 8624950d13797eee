#pragma once
// A picture reduced to palette ids (in memory only): the input of the cell cut.
#include <vector>

#include "puzzle/SPicture.h"

namespace smap {

struct SMapTextureData {
  int w = 0;
  int h = 0;
  std::vector<std::vector<int>> colorids;  // [y][x]; row 0 is the bottom row; 0 = transparent
  // By palette id. Entry 0 is (0, 0, 0, 0); every other entry is the r, g, b of the first
  // pixel that created it, with alpha 1, and never changes once added.
  std::vector<SColor> colors;
};

}  // namespace smap
