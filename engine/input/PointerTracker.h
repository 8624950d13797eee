#pragma once
// PointerTracker: folds raw pointer events (mouse or touch, in the order they happened)
// into one InputSnapshot per frame. The window runner feeds it the system's events; the
// test driver feeds it scripted ones, so both go through the same rules:
//   - mouse: the left button is the primary button; other buttons are ignored;
//   - touch: the first finger to touch while no finger is primary becomes the primary
//     pointer until it lifts; other fingers are ignored (no multi-touch).
// It knows nothing of the window system's event types.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input/InputSnapshot.h"

namespace engine {

class PointerTracker {
 public:
  void mouseMoved(Vec2 position);
  void mousePressed(Vec2 position);  // left button
  void mouseReleased(Vec2 position);
  void touchStarted(std::int64_t finger, Vec2 position);
  void touchMoved(std::int64_t finger, Vec2 position);
  void touchEnded(std::int64_t finger, Vec2 position);
  void textTyped(std::string_view utf8);
  // Wheel notches (see InputSnapshot::scroll) at the pointer's last known position.
  void wheelScrolled(Vec2 notches);

  // The snapshot of the frame that ends now; clears the per-frame edges and text.
  InputSnapshot takeFrame();
  // The state being gathered, without ending the frame.
  const InputSnapshot& pending() const { return pending_; }

 private:
  void press(Vec2 position);
  void release(Vec2 position);

  InputSnapshot pending_;
  std::optional<std::int64_t> primaryFinger_;
};

}  // namespace engine
