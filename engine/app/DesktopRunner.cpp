// SDL2 window backend of DesktopRunner.
#include "engine/app/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/detail/SdlRenderer.h"
#include "engine/input/PointerTracker.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace engine {

struct DesktopRunner::Impl {
  RunnerOptions options;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer2D> renderer;
  PointerTracker pointer;
  bool videoStarted = false;
  bool quit = false;

  ~Impl() {
    renderer.reset();  // the SDL renderer goes before its window
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool open() {
    if (window) return true;
    // Touches arrive as finger events only, never doubled as synthetic mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::error(std::string("window: no display (") + SDL_GetError() + "); run under Xvfb: xvfb-run -a scripts/play");
      return false;
    }
    videoStarted = true;
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
      Log::error(std::string("window: could not be created: ") + SDL_GetError());
      return false;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
      Log::error(std::string("window: no renderer: ") + SDL_GetError());
      return false;
    }
    renderer = detail::makeWindowRenderer(r);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    Log::info(std::string("window: ") + std::to_string(options.width) + " x " + std::to_string(options.height) +
              ", renderer " + (info.name ? info.name : "?"));
    Screen::setModeHandler([this](const Screen::Mode& mode) { applyMode(mode); });
    syncScreenSize();
    return true;
  }

  void applyMode(const Screen::Mode& mode) {
    if (!window) return;
    SDL_SetWindowFullscreen(window, mode.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!mode.fullScreen && mode.width > 0 && mode.height > 0) SDL_SetWindowSize(window, mode.width, mode.height);
    syncScreenSize();
  }

  // A drawable area with an empty side (a minimised window) is reported once and otherwise
  // ignored: the game keeps its last layout until the window has a size again.
  void syncScreenSize() {
    const int w = renderer->width(), h = renderer->height();
    const bool usable = Screen::setSize(w, h);
    if (!usable && !sizeWasUnusable) {
      Log::info("window: the drawable area is " + std::to_string(w) + " x " + std::to_string(h) +
                "; keeping the last layout until it has a size again");
    }
    sizeWasUnusable = !usable;
  }
  bool sizeWasUnusable = false;

  // Window coordinates to output pixels (they differ on high-density displays).
  Vec2 toPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const float sx = static_cast<float>(renderer->width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(renderer->height()) / static_cast<float>(std::max(wh, 1));
    return {x * sx, y * sy};
  }

  Vec2 fingerToPixels(float nx, float ny) const {
    return {nx * static_cast<float>(renderer->width()), ny * static_cast<float>(renderer->height())};
  }

  void handle(const SDL_Event& e, Loop& loop) {
    switch (e.type) {
      case SDL_QUIT:
        quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) loop.applicationPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) loop.applicationPause(false);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        loop.applicationPause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        loop.applicationPause(false);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) pointer.mouseMoved(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
          pointer.mousePressed(toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        } else {
          pointer.mouseReleased(toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_FINGERDOWN:
        pointer.touchStarted(e.tfinger.fingerId, fingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERMOTION:
        pointer.touchMoved(e.tfinger.fingerId, fingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        pointer.touchEnded(e.tfinger.fingerId, fingerToPixels(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_TEXTINPUT:
        pointer.textTyped(e.text.text);
        break;
      default:
        break;
    }
  }

  // Sleeps until `frameStart` + one frame at the target rate.
  static void waitForNextFrame(Uint64 frameStart) {
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kDefaultFrameRate;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double due = static_cast<double>(frameStart) + frequency / fps;
    double now = static_cast<double>(SDL_GetPerformanceCounter());
    if (now >= due) return;
    const auto ms = static_cast<Uint32>((due - now) * 1000.0 / frequency);
    if (ms > 1) SDL_Delay(ms - 1);
    while (static_cast<double>(SDL_GetPerformanceCounter()) < due) {
      // the last millisecond is spun: SDL_Delay overshoots
    }
  }

  int run(Loop& loop) {
    if (!open()) return 1;
    AudioSystem::installBest();
    Platform::clearQuitRequest();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0;
    while (!quit) {
      const Uint64 frameStart = SDL_GetPerformanceCounter();
      SDL_Event e;
      while (SDL_PollEvent(&e)) handle(e, loop);
      if (quit) break;
      const float dt = std::min(static_cast<float>(static_cast<double>(frameStart - last) / frequency), kMaxFrameSeconds);
      last = frameStart;
      loop.runFrame(frames == 0 ? 0.0f : dt, pointer.takeFrame());
      FrameRenderer::drawFrame(loop.scene(), *renderer);
      ++frames;
      const bool lastFrame = Platform::quitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames);
      if (lastFrame && !options.screenshotPath.empty()) renderer->savePng(options.screenshotPath);
      renderer->present();
      if (lastFrame) break;
      waitForNextFrame(frameStart);
    }
    if (quit && !options.screenshotPath.empty()) {
      // Closed from outside: the last picture on the window is gone, so draw it once more.
      FrameRenderer::drawFrame(loop.scene(), *renderer);
      renderer->savePng(options.screenshotPath);
    }
    Log::info("window: closed after " + std::to_string(frames) + " frames");
    Screen::setModeHandler(nullptr);
    AudioSystem::install(nullptr);
    return 0;
  }
};

DesktopRunner::DesktopRunner(RunnerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

DesktopRunner::~DesktopRunner() = default;

bool DesktopRunner::open() { return impl_->open(); }

int DesktopRunner::run(Loop& loop) { return impl_->run(loop); }

}  // namespace engine
