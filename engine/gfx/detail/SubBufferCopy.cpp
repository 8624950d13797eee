/*
 * Copies a rectangle of the back buffer to an X11 window through a GLX function looked up at run
 * time. forRenderer runs a chain of checks and returns null at the first that fails, so the copier
 * it hands out has every handle show needs. Without SDL's X11 driver, forRenderer always returns
 * null and show does nothing.
 */
#include "engine/gfx/detail/SubBufferCopy.h"

#include <SDL_syswm.h>

#include <cstring>
#include <string>

namespace engine::detail {

#if defined(SDL_VIDEO_DRIVER_X11)

// The handles are borrowed from SDL's window and nothing here closes them, so show may be called
// only while that window exists.
struct SubBufferCopy::Native {
  using CopySubBuffer = void (*)(Display*, unsigned long, int, int, int, int);
  Display* display = nullptr;
  unsigned long drawable = 0;
  CopySubBuffer copy = nullptr;
};

namespace {

// Whether the OpenGL in use draws on the CPU (Mesa's software rasterisers). A GPU draws a frame
// whole for almost nothing and presents it in step with the display; there frames are swapped.
bool drawsOnTheCpu() {
  using GetString = const unsigned char* (*)(unsigned int);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  // glGetString answers for the current context, so the renderer's context must be current here.
  // Without a name the answer is false, and no copier is made.
  const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
  if (!name) return false;
  const std::string renderer(reinterpret_cast<const char*>(name));
  for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (renderer.find(software) != std::string::npos) return true;
  return false;
}

bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  // The added spaces make the search match whole names only, so a longer extension name that
  // merely contains this one does not count.
  const std::string all = std::string(" ") + list + " ";
  return all.find(std::string(" ") + name + " ") != std::string::npos;
}

}  // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::forRenderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strcmp(info.name, "opengl") != 0)
    return nullptr;
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  SDL_SysWMinfo wm;
  // SDL_GetWindowWMInfo reads this version to learn which struct layout the caller has, so it must
  // be filled in first.
  SDL_VERSION(&wm.version);
  if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) return nullptr;
  using QueryExtensions = const char* (*)(Display*, int);
  const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<Native::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!query || !copy) return nullptr;
  // A non-null function pointer does not prove support, since GLX may return one for a function it
  // lacks; the extension list decides.
  if (!hasExtension(query(wm.info.x11.display, DefaultScreen(wm.info.x11.display)), "GLX_MESA_copy_sub_buffer"))
    return nullptr;
  if (!drawsOnTheCpu()) return nullptr;
  auto native = std::make_unique<Native>();
  native->display = wm.info.x11.display;
  native->drawable = wm.info.x11.window;
  native->copy = copy;
  return std::make_unique<SubBufferCopy>(std::move(native));
}

void SubBufferCopy::show(const PixelRect& area, int outputHeight) const {
  if (area.empty()) return;
  // The window system counts rows from the bottom.
  native_->copy(native_->display, native_->drawable, area.x, outputHeight - (area.y + area.h), area.w, area.h);
}

#else

struct SubBufferCopy::Native {};

std::unique_ptr<SubBufferCopy> SubBufferCopy::forRenderer(SDL_Renderer*) { return nullptr; }

void SubBufferCopy::show(const PixelRect&, int) const {}

#endif

SubBufferCopy::SubBufferCopy(std::unique_ptr<Native> native) : native_(std::move(native)) {}
// Defaulted here because unique_ptr needs the complete Native to delete it, which is also why the
// other branch defines an empty one.
SubBufferCopy::~SubBufferCopy() = default;

}  // namespace engine::detail
