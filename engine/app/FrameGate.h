#pragma once
// FrameGate: whether a frame that the loop has just run must be drawn and presented. A frame is
// skipped when it would look exactly like the picture already on the window: nothing in the
// scene changed since that picture was drawn (SceneChanges, which also counts running tweens,
// routines and animators), no input arrived, and the window did not ask to be painted again.
// The frame loop itself keeps running at its rate; only drawing and presenting rest.
//
//   gate.forget();                  // a new window, a resize, an expose: the picture is gone
//   if (gate.mustDraw(hadInput)) {  // after Loop::runFrame
//     draw; present;
//     gate.drawn();                 // after drawing: what drawing itself set counts as shown
//   }
#include <cstdint>
#include <optional>

namespace engine {

class FrameGate {
 public:
  bool mustDraw(bool inputArrived) const;
  // The picture now on the window shows the scene as it is.
  void drawn();
  // The window's picture can no longer be trusted: the next frame is drawn.
  void forget() { shown_.reset(); }

 private:
  std::optional<std::uint64_t> shown_;  // SceneChanges::count() when the picture was drawn
};

}  // namespace engine
