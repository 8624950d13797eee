#pragma once
// Shows part of an OpenGL window's back buffer on the window, and leaves the back buffer as it
// is (the GLX_MESA_copy_sub_buffer extension of X11), where OpenGL is Mesa's software
// rasteriser: a window presented this way is never swapped, so its back buffer keeps the last
// frame, and a frame that changed a little is drawn and shown only where it changed, without a
// copy of the whole window. Elsewhere (no X11, no GLX, no such extension, or a GPU, which copies
// a whole frame for almost nothing and swaps in step with the display) there is none.
#include <SDL.h>

#include <memory>

#include "engine/gfx/GfxTypes.h"

namespace engine::detail {

class SubBufferCopy {
 public:
  // The copier for the window of an OpenGL renderer; null where the window system has none.
  // Asked right after the renderer is made, while its context is the current one.
  static std::unique_ptr<SubBufferCopy> forRenderer(SDL_Renderer* renderer);

  // Shows `area` (output pixels, top-left origin, inside the back buffer) of the back buffer,
  // after everything drawn is flushed; outputHeight is the back buffer's height.
  void show(const PixelRect& area, int outputHeight) const;

  struct Native;  // the window system's handles
  explicit SubBufferCopy(std::unique_ptr<Native> native);
  ~SubBufferCopy();

 private:
  std::unique_ptr<Native> native_;
};

}  // namespace engine::detail
