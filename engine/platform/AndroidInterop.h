#pragma once
// AndroidInterop: the seam to the Android side of the app. Calls go out by method name
// on the current activity (no argument or one text) or as a static call on a named class
// with text arguments; nothing comes back from a call. Answers come back later as scene
// messages (object name, method name, one text), posted to the live scene so they arrive
// on the main thread during a frame, and app pause / resume arrives through
// Loop::applicationPause.
//
// The desktop build installs DesktopAndroidInterop, which does nothing. Tests install a
// fake that records calls and posts answers.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AndroidInterop {
 public:
  virtual ~AndroidInterop() = default;
  // False when there is no current activity to call (the caller logs the failure).
  virtual bool hasActivity() const = 0;
  virtual void callActivity(std::string_view method) = 0;
  virtual void callActivity(std::string_view method, std::string_view argument) = 0;
  virtual void callStatic(std::string_view className, std::string_view method,
                          const std::vector<std::string>& arguments) = 0;

  // The installed side (the desktop stub unless something else was installed).
  static AndroidInterop& current();
  // Installs `side` (nullptr: back to the desktop stub); returns the previous one.
  static std::unique_ptr<AndroidInterop> install(std::unique_ptr<AndroidInterop> side);
};

// Does nothing: the desktop build never reaches the Android paths.
class DesktopAndroidInterop : public AndroidInterop {
 public:
  bool hasActivity() const override { return false; }
  void callActivity(std::string_view) override {}
  void callActivity(std::string_view, std::string_view) override {}
  void callStatic(std::string_view, std::string_view, const std::vector<std::string>&) override {}
};

}  // namespace engine
