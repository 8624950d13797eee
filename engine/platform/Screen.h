#pragma once
// Screen: the drawable size in pixels, written by the window runner (or the test driver)
// whenever it changes and read by everyone else, plus the display-mode requests the game
// can make and the window's icon. Applying a request is the runner's business: it installs a
// handler.
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// The window's icon: RGBA bytes, top row first.
struct WindowIcon {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  bool empty() const { return width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4; }
};

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  // A size with a side below one pixel (a minimised window on some systems) is not a
  // screen anything can be fitted to: it is ignored and the last usable size stays, so the
  // fitting arithmetic downstream never divides by zero. Returns whether the size was taken.
  static bool setSize(int width, int height) {
    if (width < 1 || height < 1) return false;
    width_ = width;
    height_ = height;
    return true;
  }

  // --- display-mode requests (ignored until a runner installs a handler) ---
  struct Mode {
    int width, height;
    bool fullScreen;
  };
  using ModeHandler = std::function<void(const Mode&)>;
  static void setModeHandler(ModeHandler handler) { handler_ = std::move(handler); }
  static void setResolution(int width, int height, bool fullScreen) { request({width, height, fullScreen}); }
  static void setFullScreen(bool fullScreen) { request({width_, height_, fullScreen}); }
  static bool fullScreen() { return fullScreen_; }

  // --- the window's icon: kept, and handed to the handler when one is installed (a runner
  // that opens its window later asks for it then) ---
  using Icon = WindowIcon;
  using IconHandler = std::function<void(const Icon&)>;
  static void setIconHandler(IconHandler handler) { iconHandler_ = std::move(handler); }
  static void setIcon(Icon icon) {
    icon_ = std::move(icon);
    if (iconHandler_ && !icon_.empty()) iconHandler_(icon_);
  }
  static const Icon& icon() { return icon_; }

 private:
  static void request(const Mode& mode) {
    fullScreen_ = mode.fullScreen;
    if (handler_) handler_(mode);
  }
  static inline int width_ = 1080;
  static inline int height_ = 1920;
  static inline bool fullScreen_ = false;
  static inline ModeHandler handler_;
  static inline Icon icon_;
  static inline IconHandler iconHandler_;
};

}  // namespace engine
