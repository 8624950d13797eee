#pragma once
// A picture held in memory: what tests, tools and benchmarks hand to the engine. It does
// no image decoding; the caller fills the pixels.
#include <utility>
#include <vector>

#include "puzzle/SPicture.h"

namespace smap {

class SPixelPicture : public SPicture {
 public:
  SPixelPicture() = default;
  // A picture of w x h transparent pixels (negative sizes count as 0).
  SPixelPicture(int w, int h)
      : w_(w > 0 ? w : 0), h_(h > 0 ? h : 0), pixels_(static_cast<size_t>(w_) * h_) {}
  // Takes the pixels as they are, bottom row first; a short array is not padded.
  SPixelPicture(int w, int h, std::vector<SColor> pixels)
      : w_(w), h_(h), pixels_(std::move(pixels)) {}

  int width() const override { return w_; }
  int height() const override { return h_; }
  std::vector<SColor> getPixels() const override { return pixels_; }

  // x, y inside the picture; y = 0 is the bottom row.
  void setPixel(int x, int y, SColor c) { pixels_[static_cast<size_t>(y) * w_ + x] = c; }
  SColor getPixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * w_ + x]; }

 private:
  int w_ = 0;
  int h_ = 0;
  std::vector<SColor> pixels_;
};

}  // namespace smap
