/*
 * Stores pixels as four consecutive bytes each in one row-by-row array, and converts between bytes
 * and float colour channels.
 */
#include "engine/gfx/Bitmap.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

Bitmap::Bitmap(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // Widened before multiplying, so a large picture does not overflow int.
  bytes_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (std::size_t i = 0; i < bytes_.size(); i += 4) {
    bytes_[i] = fill.r;
    bytes_[i + 1] = fill.g;
    bytes_[i + 2] = fill.b;
    bytes_[i + 3] = fill.a;
  }
}

Rgba8 Bitmap::at(int x, int row) const {
  assert(x >= 0 && x < width_ && row >= 0 && row < height_);
  // In a picture 4 wide, x 1 in row 2 starts at byte (2 * 4 + 1) * 4 = 36.
  const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return {bytes_[i], bytes_[i + 1], bytes_[i + 2], bytes_[i + 3]};
}

void Bitmap::set(int x, int row, Rgba8 value) {
  assert(x >= 0 && x < width_ && row >= 0 && row < height_);
  const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  bytes_[i] = value.r;
  bytes_[i + 1] = value.g;
  bytes_[i + 2] = value.b;
  bytes_[i + 3] = value.a;
}

float byteToUnit(std::uint8_t b) { return static_cast<float>(b) / 255.0f; }

std::uint8_t unitToByte(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  // Handled before rounding, so large values and infinity never reach the narrowing cast.
  if (v >= 1.0f) return 255;
  // Rounding makes each byte survive byteToUnit() and back; 0.5 gives 127.5, so 128.
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

Color toColor(Rgba8 p) { return {byteToUnit(p.r), byteToUnit(p.g), byteToUnit(p.b), byteToUnit(p.a)}; }

Rgba8 toRgba8(Color c) { return {unitToByte(c.r), unitToByte(c.g), unitToByte(c.b), unitToByte(c.a)}; }

}  // namespace engine
