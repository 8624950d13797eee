#pragma once
// Platform: which kind of build is running, and the quit request. The desktop build
// answers Desktop; tests may pretend to be another kind to reach the Android-only paths.
// The quit request is only a flag: the window runner reads it and ends the loop.
namespace engine {

enum class PlatformKind { Editor, Desktop, Android };

class Platform {
 public:
  static PlatformKind kind() { return kind_; }
  static void setKind(PlatformKind kind) { kind_ = kind; }
  static bool isAndroid() { return kind_ == PlatformKind::Android; }

  static void requestQuit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void clearQuitRequest() { quitRequested_ = false; }

 private:
  static inline PlatformKind kind_ = PlatformKind::Desktop;
  static inline bool quitRequested_ = false;
};

}  // namespace engine
