#pragma once
// The stored region map of a level's picture: size, palette and region groups.
// Field order is the order the record file stores them in.
#include <vector>

#include "puzzle/SArchiveColor.h"
#include "puzzle/SArchiveMapGroup.h"

namespace smap {

struct SArchiveMap {
  int w = 0;  // picture width in pixels
  int h = 0;
  std::vector<SArchiveColor> colors;     // by palette id; entry 0 is (0, 0, 0, 0)
  std::vector<SArchiveMapGroup> groups;  // the group at position i has id i + 1
};

}  // namespace smap
