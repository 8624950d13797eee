// SDL2 window backend of DesktopRunner.
#include "engine/app/DesktopRunner.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/app/FrameGate.h"
#include "engine/app/FrameSchedule.h"
#include "engine/app/WindowFit.h"
#include "engine/app/detail/SdlInput.h"
#include "engine/audio/AudioBackend.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/detail/SdlRenderer.h"
#include "engine/input/PointerTracker.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Room left for a title bar and borders when the window system cannot tell them in advance.
constexpr WindowBorders kGuessedBorders{40, 0, 0, 0};

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int frameRate() { return Time::targetFrameRate() > 0 ? Time::targetFrameRate() : DesktopRunner::kDefaultFrameRate; }

}  // namespace

struct DesktopRunner::Impl {
  RunnerOptions options;
  SDL_Window* window = nullptr;
  std::unique_ptr<Renderer2D> renderer;
  PointerTracker pointer;
  FrameGate gate;
  bool videoStarted = false;
  bool quit = false;
  bool sizeWasUnusable = false;

  ~Impl() {
    renderer.reset();  // the SDL renderer goes before its window
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  // The first window's place: as the options say, or fitted to the usable area of the display.
  WindowPlacement firstPlacement(const WindowBorders& borders) const {
    if (options.width > 0 && options.height > 0) {
      return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
      Log::info(std::string("window: the display's usable area is unknown (") + SDL_GetError() + ")");
      return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFallbackWidth, kFallbackHeight};
    }
    return fitFirstWindow(usable.x, usable.y, usable.w, usable.h, borders);
  }

  // Once the window is shown the window system may tell its real frame. Where it is larger than
  // the room left for it, the window shrinks to fit; a smaller or unknown frame (some systems
  // report none yet) leaves the window as placed, inside the usable area either way.
  void shrinkToKnownBorders(const WindowPlacement& placed) {
    if (options.width > 0 && options.height > 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    const WindowPlacement fitted = firstPlacement(WindowBorders{top, left, bottom, right});
    if (fitted.width >= placed.width && fitted.height >= placed.height) return;
    SDL_SetWindowSize(window, fitted.width, fitted.height);
    SDL_SetWindowPosition(window, fitted.x, fitted.y);
  }

  // The window never gets smaller than the smallest size the game can be used at, unless the
  // display itself has less room (then the first window's size is the limit).
  void keepAboveMinimum(const WindowPlacement& placed) {
    const WindowShape shape;
    SDL_SetWindowMinimumSize(window, std::min(shape.minWidth, placed.width), std::min(shape.minHeight, placed.height));
  }

  void applyIcon(const Screen::Icon& icon) {
    if (!window || icon.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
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
    const WindowPlacement placed = firstPlacement(kGuessedBorders);
    window = SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.width, placed.height, flags);
    if (!window) {
      Log::error(std::string("window: could not be created: ") + SDL_GetError());
      return false;
    }
    shrinkToKnownBorders(placed);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
      Log::error(std::string("window: no renderer: ") + SDL_GetError());
      return false;
    }
    renderer = detail::makeWindowRenderer(r);
    // After the renderer: an OpenGL renderer may have made the window anew, without the limit.
    keepAboveMinimum(placed);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    Log::info("window: " + std::to_string(w) + " x " + std::to_string(h) + ", renderer " +
              (info.name ? info.name : "?") + ((info.flags & SDL_RENDERER_PRESENTVSYNC) ? " with vsync" : ""));
    Screen::setModeHandler([this](const Screen::Mode& mode) { applyMode(mode); });
    Screen::setIconHandler([this](const Screen::Icon& icon) { applyIcon(icon); });
    applyIcon(Screen::icon());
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
    gate.forget();
    const int w = renderer->width(), h = renderer->height();
    const bool usable = Screen::setSize(w, h);
    if (!usable && !sizeWasUnusable) {
      Log::info("window: the drawable area is " + std::to_string(w) + " x " + std::to_string(h) +
                "; keeping the last layout until it has a size again");
    }
    sizeWasUnusable = !usable;
  }

  detail::WindowScale windowScale() const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const auto pw = static_cast<float>(renderer->width()), ph = static_cast<float>(renderer->height());
    return {{pw / static_cast<float>(std::max(ww, 1)), ph / static_cast<float>(std::max(wh, 1))}, {pw, ph}};
  }

  // The window's picture and the renderer's kept one can no longer be trusted: the next frame
  // is drawn and shown whole.
  void repaint() {
    renderer->forgetKeptFrame();
    gate.forget();
  }

  // Returns true when the event may change what the window shows (input, window events).
  bool handle(const SDL_Event& e, Loop& loop) {
    switch (e.type) {
      case SDL_QUIT:
        quit = true;
        return false;
      case SDL_WINDOWEVENT:
        // Whatever happened to the window (resized, exposed, restored...), paint it again, whole.
        repaint();
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) syncScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) loop.applicationPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) loop.applicationPause(false);
        return true;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        repaint();  // the kept picture went with the backend's targets
        return true;
      case SDL_APP_WILLENTERBACKGROUND:
        loop.applicationPause(true);
        return false;
      case SDL_APP_DIDENTERFOREGROUND:
        loop.applicationPause(false);
        repaint();
        return true;
      default:
        return detail::feedInput(e, windowScale(), pointer);
    }
  }

  void drawFrame(Loop& loop) {
    FrameRenderer::drawFrame(loop.scene(), *renderer);
    gate.drawn();
  }

  // The game asked to stop with a message for the player: a message box over the window, and
  // the log. Without a display the log alone has it.
  void tellPlayer(const std::string& message) {
    Log::error(message);
    const SDL_MessageBoxButtonData ok{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                      0, "OK"};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, window, options.title.c_str(), message.c_str(), 1, &ok, nullptr};
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) == 0) return;
    Log::info(std::string("window: no message box (") + SDL_GetError() + "); the message goes on the window");
    showOnWindow(message);
  }

  // The message as text on the window itself, until the player closes it, presses a key or
  // clicks.
  void showOnWindow(const std::string& message) {
    Scene scene;
    Node* root = scene.createNode("Message");
    root->addComponent<RectTransform>();
    auto* canvas = root->addComponent<Canvas>();
    Node* textNode = scene.createNode("Text", root);
    auto* rect = textNode->addComponent<RectTransform>();
    rect->setAnchors({0, 0}, {1, 1});
    auto* text = textNode->addComponent<Text>();
    text->setText(message + "\n\n(Press any key or close the window.)");
    text->setAlignment(TextAlign::Center);
    text->setVerticalAlignment(Text::VerticalAlign::Middle);
    text->setColor({1, 0.95f, 0.85f, 1});
    text->setRaycastTarget(false);
    for (bool shown = false;;) {
      if (!shown) {
        // One design unit per pixel, so sizes below are pixels.
        const float w = static_cast<float>(renderer->width()), h = static_cast<float>(renderer->height());
        canvas->setDesignSize({w, h});
        canvas->fitScreen(renderer->width(), renderer->height());
        rect->setOffsets({w / 12, h / 12}, {-w / 12, -h / 12});
        text->setFontSize(std::max(14.0f, std::min(w / 22, h / 30)));
        FrameRenderer::drawFrame(scene, *renderer);
        renderer->present();
        shown = true;
      }
      SDL_Event e;
      if (!SDL_WaitEvent(&e)) return;
      if (e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN) return;
      if (e.type == SDL_WINDOWEVENT) shown = false;
    }
  }

  int run(Loop& loop) {
    if (!open()) return 1;
    AudioSystem::installBest();
    Platform::clearQuitRequest();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameSchedule schedule(frameRate());
    schedule.start(secondsNow());
    Uint64 last = SDL_GetPerformanceCounter();
    int frames = 0, drawn = 0;
    while (!quit) {
      const Uint64 frameStart = SDL_GetPerformanceCounter();
      bool input = false;
      SDL_Event e;
      while (SDL_PollEvent(&e)) input = handle(e, loop) || input;
      if (quit) break;
      const float dt = std::min(static_cast<float>(static_cast<double>(frameStart - last) / frequency), kMaxFrameSeconds);
      last = frameStart;
      loop.runFrame(frames == 0 ? 0.0f : dt, pointer.takeFrame());
      ++frames;
      const bool lastFrame = Platform::quitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames);
      if (lastFrame || gate.mustDraw(input)) {
        drawFrame(loop);
        ++drawn;
        if (lastFrame && !options.screenshotPath.empty()) renderer->savePng(options.screenshotPath);
        renderer->present();
      }
      if (lastFrame) break;
      schedule.setFramesPerSecond(frameRate());
      if (const int ms = schedule.millisecondsToNextFrame(secondsNow()); ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
    if (quit && !options.screenshotPath.empty()) {
      // Closed from outside: the last picture on the window is gone, so draw it once more.
      FrameRenderer::drawFrame(loop.scene(), *renderer);
      renderer->savePng(options.screenshotPath);
    }
    Log::info("window: closed after " + std::to_string(frames) + " frames, " + std::to_string(drawn) + " of them drawn");
    const std::string error = Platform::errorMessage();
    if (!error.empty()) tellPlayer(error);
    Screen::setModeHandler(nullptr);
    Screen::setIconHandler(nullptr);
    AudioSystem::install(nullptr);
    return error.empty() ? 0 : 1;
  }
};

DesktopRunner::DesktopRunner(RunnerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

DesktopRunner::~DesktopRunner() = default;

bool DesktopRunner::open() { return impl_->open(); }

int DesktopRunner::run(Loop& loop) { return impl_->run(loop); }

}  // namespace engine
