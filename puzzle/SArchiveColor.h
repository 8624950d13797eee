#pragma once
// One palette entry of a level's stored region map. Palette entry 0 is (0, 0, 0, 0), the
// transparent entry; the others are opaque picture colours.
namespace smap {

struct SArchiveColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  SArchiveColor() = default;
  SArchiveColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
};

}  // namespace smap
