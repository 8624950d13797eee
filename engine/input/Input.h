#pragma once
// Input: read access to the current frame's InputSnapshot, for any code running inside a
// frame (components, views, the board's fixed-step poll). The loop installs one snapshot
// at the start of each frame; every fixed step and the update of that frame see the same
// values. Outside any frame the snapshot is empty.
#include <string>

#include "engine/input/InputSnapshot.h"

namespace engine {

class Input {
 public:
  static const InputSnapshot& current() { return current_; }
  static bool primaryHeld() { return current_.primaryHeld; }
  static bool primaryDown() { return current_.primaryDown; }
  static bool primaryUp() { return current_.primaryUp; }
  static Vec2 position() { return current_.position; }
  static const std::string& text() { return current_.text; }

  // The loop's (and only the loop's) way in.
  static void install(InputSnapshot snapshot) { current_ = std::move(snapshot); }

 private:
  static inline InputSnapshot current_;
};

}  // namespace engine
