#pragma once
// The picture a level's region map is read from, as the puzzle engine sees it: a size and
// the pixels of the base level as RGBA floats. The game adapts its texture to this; the
// engine itself never loads or decodes an image file.
#include <vector>

namespace smap {

// One colour, four floats nominally in 0..1.
struct SColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

class SPicture {
 public:
  virtual ~SPicture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // Every pixel, row by row from the bottom row upward, left to right within a row:
  // pixel (x, y) is element y * width() + x.
  virtual std::vector<SColor> getPixels() const = 0;
};

}  // namespace smap
