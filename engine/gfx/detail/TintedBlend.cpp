/*
 * Blends a tinted block of RGBA bytes onto a 32-bit surface in integer arithmetic, rounding down
 * at each division. False is returned before any pixel is written, so the caller can still draw
 * another way. Nothing is clipped here: the rectangle must already lie inside both source and
 * surface.
 */
#include "engine/gfx/detail/TintedBlend.h"

#include <SDL.h>

namespace engine::detail {

bool tintedBlend(const TintedBlendSource& source, SDL_Surface* dest, int x, int y, int w, int h, std::uint8_t r,
                 std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const SDL_PixelFormat* f = dest ? dest->format : nullptr;
  // Channels must be full 8 bits, as they are shifted without scaling.
  if (!f || f->BytesPerPixel != 4 || f->Rloss || f->Gloss || f->Bloss || (f->Amask && f->Aloss)) return false;
  if ((r & g & b & a) == 255) return false;
  if (w <= 0 || h <= 0) return true;
  const bool destAlpha = f->Amask != 0;
  if (SDL_MUSTLOCK(dest) && SDL_LockSurface(dest) != 0) return false;
  for (int row = 0; row < h; ++row) {
    const std::uint8_t* s = source.pixels + static_cast<std::ptrdiff_t>(row) * source.pitch;
    auto* d = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(dest->pixels) +
                                        static_cast<std::ptrdiff_t>(y + row) * dest->pitch) + x;
    for (int col = 0; col < w; ++col, s += 4, ++d) {
      unsigned sa = s[3] * a / 255u;
      unsigned sr = s[0] * r / 255u, sg = s[1] * g / 255u, sb = s[2] * b / 255u;
      if (sa < 255) {
        sr = sr * sa / 255u;
        sg = sg * sa / 255u;
        sb = sb * sa / 255u;
      }
      const Uint32 p = *d;
      const unsigned dr = (p & f->Rmask) >> f->Rshift, dg = (p & f->Gmask) >> f->Gshift, db = (p & f->Bmask) >> f->Bshift;
      const unsigned da = destAlpha ? (p & f->Amask) >> f->Ashift : 255u;
      const unsigned keep = 255u - sa;
      // Source 200 at alpha 255 with r = a = 128 gives sa = 128 and sr = 50; over 255 that is 50 +
      // 127 = 177. As sr never exceeds sa, no sum passes 255 into the next channel.
      const unsigned outR = sr + keep * dr / 255u, outG = sg + keep * dg / 255u, outB = sb + keep * db / 255u;
      Uint32 out = (outR << f->Rshift) | (outG << f->Gshift) | (outB << f->Bshift);
      if (destAlpha) out |= (sa + keep * da / 255u) << f->Ashift;
      *d = out;
    }
  }
  if (SDL_MUSTLOCK(dest)) SDL_UnlockSurface(dest);
  return true;
}

}  // namespace engine::detail
