#pragma once
// Input: read access to the current frame's InputSnapshot, for any code running inside a
// frame (components, views, the board's fixed-step poll). The loop installs one snapshot
// at the start of each frame; every fixed step and the update of that frame see the same
// values. Outside any frame the snapshot is empty.
//
// A press has one owner. The first side to take it keeps it until the next press begins: the
// UI takes a press that lands on one of its raycast targets (a button, a bar, a dialog's veil),
// the world (the play board) takes one that lands on nothing of the UI. The other side then
// leaves that press alone, its drag and its release included.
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

  enum class PressOwner { none, ui, world };
  static PressOwner pressOwner() { return owner_; }
  // Takes the current press for `owner` when nobody has it yet; true when `owner` holds it
  // afterwards.
  static bool claimPress(PressOwner owner) {
    if (owner_ == PressOwner::none) owner_ = owner;
    return owner_ == owner;
  }

  // The loop's (and only the loop's) way in. A frame in which the button went down begins a
  // new press, which nobody owns yet.
  static void install(InputSnapshot snapshot) {
    if (snapshot.primaryDown) owner_ = PressOwner::none;
    current_ = std::move(snapshot);
  }

 private:
  static inline InputSnapshot current_;
  static inline PressOwner owner_ = PressOwner::none;
};

}  // namespace engine
