#pragma once
// Platform: which kind of build is running, and the quit request. The desktop build
// answers Desktop; tests may pretend to be another kind to reach the Android-only paths.
// The quit request is only a flag: the window runner reads it and ends the loop. A game that
// cannot go on stops with an error message instead: the runner shows it to the player and the
// process ends with a failure status.
#include <string>

namespace engine {

enum class PlatformKind { Editor, Desktop, Android };

class Platform {
 public:
  static PlatformKind kind() { return kind_; }
  static void setKind(PlatformKind kind) { kind_ = kind; }
  static bool isAndroid() { return kind_ == PlatformKind::Android; }

  static void requestQuit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  static void clearQuitRequest() {
    quitRequested_ = false;
    errorMessage_.clear();
  }

  // Asks to quit because the game cannot go on; `message` tells the player why (plain words,
  // naming what is missing). The first message stays when several come.
  static void stopWithError(std::string message) {
    if (errorMessage_.empty()) errorMessage_ = std::move(message);
    quitRequested_ = true;
  }
  // "" unless stopWithError was called since the last clearQuitRequest.
  static const std::string& errorMessage() { return errorMessage_; }

 private:
  static inline PlatformKind kind_ = PlatformKind::Desktop;
  static inline bool quitRequested_ = false;
  static inline std::string errorMessage_;
};

}  // namespace engine
