#pragma once
// Where two pictures differ, in words for a failing check: "none", or how many pixels differ
// and the first of them, with both colours.
#include <string>

#include "engine/gfx/Bitmap.h"

namespace testsupport {

inline std::string differences(const engine::Bitmap& a, const engine::Bitmap& b) {
  if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
  int count = 0, fx = -1, fy = -1;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!(a.at(x, y) == b.at(x, y)) && count++ == 0) fx = x, fy = y;
  if (count == 0) return "none";
  const auto colour = [](engine::Rgba8 p) {
    return "(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a) + ")";
  };
  return std::to_string(count) + " pixels, first at " + std::to_string(fx) + "," + std::to_string(fy) + ": " +
         colour(a.at(fx, fy)) + " vs " + colour(b.at(fx, fy));
}

}  // namespace testsupport
