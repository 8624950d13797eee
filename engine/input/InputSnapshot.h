#pragma once
// InputSnapshot: the pointer and text input of one frame, as every reader sees it.
// The text carries two editing keys as control characters: Backspace as '\b', Enter as '\n'.
// Positions are screen pixels with the origin at the top-left corner and y growing
// downwards (as the window system reports them); turning them into world or UI points is
// the camera's and the canvas's job. Only the primary pointer exists: the mouse's left
// button, or on a touch screen the first finger down.
#include <string>

#include "engine/util/Math.h"

namespace engine {

struct InputSnapshot {
  bool primaryHeld = false;  // the button is down at the end of the frame
  bool primaryDown = false;  // it went down during the frame
  bool primaryUp = false;    // it went up during the frame (a press and release within one
                             // frame gives down and up, not held)
  Vec2 position;             // pixels, top-left origin, y down; the last known position
  std::string text;          // UTF-8 text typed during the frame, for the focused input field
  Vec2 scroll;               // mouse wheel movement during the frame, in notches: y > 0 away
                             // from the user (scroll up), x > 0 to the right
};

}  // namespace engine
