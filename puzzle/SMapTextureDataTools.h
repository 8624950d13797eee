#pragma once
// Palette extraction: every pixel of a picture becomes a palette id. A pixel joins the
// first palette entry whose r, g and b each lie within the tolerance of its own, however
// close a later entry is; entries keep the colour of the pixel that created them. It does
// not average, sort or merge colours.
#include <vector>

#include "puzzle/SMapTextureData.h"
#include "puzzle/SPicture.h"

namespace smap {

class SMapTextureDataTools {
 public:
  // Scans the pixels bottom row first, left to right. A pixel array shorter than
  // width x height is logged and its missing pixels count as transparent; a negative
  // width or height counts as 0.
  static SMapTextureData createTextureData(const SPicture& picture, float tolerance, float alpha);

  // The palette id of one colour: 0 when its alpha is below `alpha`, else the first
  // matching entry from 1 on, else a new entry appended to `palette`.
  static int getgetUseColorID(const SColor& c, std::vector<SColor>& palette, float tolerance,
                              float alpha);

  // True when r, g and b each differ by at most `tolerance`; alpha is ignored.
  static bool compareColors(const SColor& a, const SColor& b, float tolerance);
};

}  // namespace smap
