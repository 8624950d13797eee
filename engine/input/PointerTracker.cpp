// Raw pointer events to per-frame snapshots.
#include "engine/input/PointerTracker.h"

namespace engine {

// Folds mouse and touch events into one pending snapshot, which takeFrame copies out once per
// frame. Both kinds of pointer end in press and release, which raise an edge flag just when the
// held state changes. A second press while held therefore moves the position but gives no new down
// edge.
void PointerTracker::press(Vec2 position) {
  pending_.position = position;
  if (pending_.primaryHeld) return;  // already down: no second edge
  pending_.primaryHeld = true;
  pending_.primaryDown = true;
}

void PointerTracker::release(Vec2 position) {
  pending_.position = position;
  // A release with no press before it moves the pointer but gives no up edge.
  if (!pending_.primaryHeld) return;
  pending_.primaryHeld = false;
  pending_.primaryUp = true;
}

void PointerTracker::mouseMoved(Vec2 position) { pending_.position = position; }
void PointerTracker::mousePressed(Vec2 position) { press(position); }
void PointerTracker::mouseReleased(Vec2 position) { release(position); }

void PointerTracker::touchStarted(std::int64_t finger, Vec2 position) {
  if (primaryFinger_) return;
  primaryFinger_ = finger;
  press(position);
}

void PointerTracker::touchMoved(std::int64_t finger, Vec2 position) {
  if (primaryFinger_ == finger) pending_.position = position;
}

void PointerTracker::touchEnded(std::int64_t finger, Vec2 position) {
  if (primaryFinger_ != finger) return;
  primaryFinger_.reset();
  release(position);
}

void PointerTracker::textTyped(std::string_view utf8) { pending_.text.append(utf8); }

void PointerTracker::wheelScrolled(Vec2 notches) {
  pending_.scroll.x += notches.x;
  pending_.scroll.y += notches.y;
}

InputSnapshot PointerTracker::takeFrame() {
  // Held and position carry over, so a press in one frame still reads as held in the next, without
  // the down edge.
  InputSnapshot frame = pending_;
  pending_.primaryDown = false;
  pending_.primaryUp = false;
  pending_.text.clear();
  pending_.scroll = {};
  return frame;
}

}  // namespace engine
