#pragma once
// An owned block of RGBA8 pixels stored top row first, as picture files and SDL surfaces hold
// them. It is a plain value: no identity, no backend copy. Texture wraps one with identity and a
// change counter; Png reads and writes them.
#include <cstdint>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  // A width x height picture filled with `fill` (transparent black by default).
  Bitmap(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // Row `row` counts from the top (0 = top row). No bounds check beyond a debug assert.
  Rgba8 at(int x, int row) const;
  void set(int x, int row, Rgba8 value);

  // Tightly packed RGBA bytes, top row first, width * 4 bytes per row.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t>& bytes() { return bytes_; }

  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Byte <-> float conversions shared by everything that turns pixels into colours: a byte b is
// b / 255 exactly; a float is clamped to 0..1 and rounded to the nearest byte.
float byteToUnit(std::uint8_t b);
std::uint8_t unitToByte(float v);
Color toColor(Rgba8 p);
Rgba8 toRgba8(Color c);

}  // namespace engine
