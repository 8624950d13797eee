#pragma once
// Screen: the drawable size in pixels, written by the window runner (or the test driver)
// whenever it changes and read by everyone else, plus the display-mode requests the game
// can make. Applying a request is the runner's business: it installs a handler.
#include <functional>

namespace engine {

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

 private:
  static void request(const Mode& mode) {
    fullScreen_ = mode.fullScreen;
    if (handler_) handler_(mode);
  }
  static inline int width_ = 1080;
  static inline int height_ = 1920;
  static inline bool fullScreen_ = false;
  static inline ModeHandler handler_;
};

}  // namespace engine
