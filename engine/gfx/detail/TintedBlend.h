#pragma once
// Engine-internal, software output only: an unscaled alpha-blended copy of 8-bit RGBA pixels
// with a colour and alpha modulation, onto a 32-bit surface, with the same integer arithmetic as
// SDL's own blitter for that case, which handles it pixel by pixel through its generic path.
#include <cstdint>

struct SDL_Surface;

namespace engine::detail {

struct TintedBlendSource {
  const std::uint8_t* pixels = nullptr;  // RGBA8, byte order r, g, b, a
  int pitch = 0;                         // bytes per row
};

// Blends the w x h pixels of `source` onto `dest` at (x, y); the caller has already clipped the
// area to the surface. Modulation by (r, g, b, a) / 255. False, drawing nothing, for a surface
// this cannot write exactly (anything other than 8 bits per channel in 32-bit pixels), and
// without any modulation, which SDL blends through a faster path that rounds differently.
bool tintedBlend(const TintedBlendSource& source, SDL_Surface* dest, int x, int y, int w, int h, std::uint8_t r,
                 std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace engine::detail
