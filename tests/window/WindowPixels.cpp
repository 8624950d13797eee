#include "tests/window/WindowPixels.h"

#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include <cstdint>

using engine::Bitmap;
using engine::Rgba8;

Bitmap shownOnWindow(SDL_Window* window) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  Bitmap shown(w, h);
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return shown;
  // A window the server has not made viewable yet (just made, or just resized) cannot be read:
  // ask again after each round trip, a bounded number of times.
  XImage* image = nullptr;
  for (int attempt = 0; attempt < 200 && !image; ++attempt) {
    XSync(wm.info.x11.display, False);
    SDL_PumpEvents();
    image = XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h),
                      AllPlanes, ZPixmap);
  }
  if (!image) return Bitmap();
  const auto channel = [](unsigned long pixel, unsigned long mask) {
    if (mask == 0) return std::uint8_t{0};
    int shift = 0;
    while (!((mask >> shift) & 1u)) ++shift;
    return static_cast<std::uint8_t>((pixel & mask) >> shift);
  };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      shown.set(x, y, Rgba8{channel(p, image->red_mask), channel(p, image->green_mask), channel(p, image->blue_mask), 255});
    }
  XDestroyImage(image);
  return shown;
}

