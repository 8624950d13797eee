#pragma once
// Drawing helpers shared by the UI graphics: a texture area drawn onto a screen rectangle with
// fractional texture coordinates (so a fill bar moves smoothly, not by whole texels), and the
// fitting of a picture's aspect ratio into a rectangle or over it.
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Renderer2D.h"

namespace engine::uidraw {

// Texture coordinates u0..u1 (left to right) and v0..v1 (top to bottom), 0..1 of the texture.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

void drawQuad(Renderer2D& r, const Texture& texture, const UvRect& uv, const ScreenRect& dest,
              const DrawOptions& options);
// The largest rectangle of aspect width:height centred inside dest.
ScreenRect fitAspect(const ScreenRect& dest, float width, float height);
// The smallest rectangle of aspect width:height centred over dest that covers it (it overflows
// dest on two opposite sides; clip to dest to cut the overflow off).
ScreenRect coverAspect(const ScreenRect& dest, float width, float height);
// The whole pixels that `dest` covers: its edges rounded to the nearest pixel.
PixelRect pixelsOf(const ScreenRect& dest);

}  // namespace engine::uidraw
