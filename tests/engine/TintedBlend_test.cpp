/*
 * Holds tintedBlend to SDL's own blit, byte for byte. For each output layout and tint, two
 * destinations start with identical random bytes; SDL draws the source onto one and tintedBlend
 * onto the other, and then the whole surfaces are compared. The second test covers the calls it
 * must turn down by returning false.
 */
#include "engine/gfx/detail/TintedBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using engine::detail::tintedBlend;
using engine::detail::TintedBlendSource;

namespace {

constexpr int kW = 64, kH = 48;

// The caller frees the surface. The second loop overwrites every seventh byte with 0 or 255 in
// turn; as 7 and 4 share no factor, these values move through all four channels: bytes 0, 7, 14
// and 21 fall on channels 0, 3, 2 and 1.
SDL_Surface* randomSurface(Uint32 format, std::mt19937& rng) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
  auto* p = static_cast<std::uint8_t*>(s->pixels);
  for (int i = 0; i < s->pitch * kH; ++i) p[i] = static_cast<std::uint8_t>(rng());
  // Plenty of the edge values the arithmetic treats specially.
  for (int i = 0; i < s->pitch * kH; i += 7) p[i] = (i / 7) % 2 ? 255 : 0;
  return s;
}

}  // namespace

// The blend must match SDL's own tinted alpha blit exactly, on every 32-bit output layout.
TEST(TintedBlend, MatchesTheSdlBlitterPixelForPixel) {
  const Uint32 formats[] = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGRA32,
                            SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888};
  // Each row has at least one value below 255, because tintedBlend refuses a call without
  // modulation.
  const std::uint8_t mods[][4] = {{51, 51, 51, 178}, {255, 255, 255, 128}, {0, 0, 0, 255},
                                  {200, 100, 30, 0},  {255, 128, 1, 254},   {255, 255, 254, 255}};
  // A fixed seed gives the same bytes on each run, so a mismatch can be repeated.
  std::mt19937 rng(7);
  for (Uint32 format : formats) {
    for (const auto& m : mods) {
      SDL_Surface* src = randomSurface(SDL_PIXELFORMAT_RGBA32, rng);
      SDL_Surface* expected = randomSurface(format, rng);
      SDL_Surface* got = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
      std::memcpy(got->pixels, expected->pixels, static_cast<std::size_t>(expected->pitch) * kH);

      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
      SDL_SetSurfaceColorMod(src, m[0], m[1], m[2]);
      SDL_SetSurfaceAlphaMod(src, m[3]);
      SDL_Rect from{3, 2, 50, 40}, to{9, 5, 50, 40};
      ASSERT_EQ(SDL_BlitSurface(src, &from, expected, &to), 0);
      // Points at the first pixel of `from`: 2 rows down and 3 pixels of 4 bytes in. The pitch
      // stays that of the full surface.
      const TintedBlendSource source{static_cast<const std::uint8_t*>(src->pixels) + 2 * src->pitch + 3 * 4, src->pitch};
      ASSERT_TRUE(tintedBlend(source, got, 9, 5, 50, 40, m[0], m[1], m[2], m[3]));

      // Comparing the full surface also catches writes outside the 50 x 40 rectangle.
      EXPECT_EQ(std::memcmp(got->pixels, expected->pixels, static_cast<std::size_t>(got->pitch) * kH), 0)
          << SDL_GetPixelFormatName(format) << " modulated by " << int(m[0]) << "," << int(m[1]) << "," << int(m[2])
          << "," << int(m[3]);
      SDL_FreeSurface(src);
      SDL_FreeSurface(expected);
      SDL_FreeSurface(got);
    }
  }
}

TEST(TintedBlend, RefusesWhatItCannotDrawExactly) {
  SDL_Surface* narrow = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  const std::uint8_t pixel[4] = {1, 2, 3, 4};
  // The tint is a real one, so the refusal comes from the 16-bit format.
  EXPECT_FALSE(tintedBlend({pixel, 4}, narrow, 0, 0, 1, 1, 128, 255, 255, 255));
  EXPECT_FALSE(tintedBlend({pixel, 4}, wide, 0, 0, 1, 1, 255, 255, 255, 255));  // no modulation
  EXPECT_TRUE(tintedBlend({pixel, 4}, wide, 0, 0, 1, 1, 255, 255, 255, 254));
  SDL_FreeSurface(narrow);
  SDL_FreeSurface(wide);
}
