#pragma once
// FrameSchedule: a steady beat of frames at a target rate, and how long to sleep until the next
// one. Frames are due on a fixed timeline (start + k x period), so whole-millisecond sleeps do
// not add up to a slower rate. A frame that ends late (vsync already waited, or a slow frame)
// sleeps not at all; one that ends more than a period late starts a new timeline instead of
// rushing to catch up. Times are seconds on any steady clock; nothing here reads a clock.
namespace engine {

class FrameSchedule {
 public:
  explicit FrameSchedule(int framesPerSecond);

  void start(double now);
  // Call once a frame is done: the whole milliseconds to sleep before the next frame is due
  // (0: start it now). Sleeping this long never spins and wakes within half a millisecond of
  // the due time.
  int millisecondsToNextFrame(double now);
  void setFramesPerSecond(int framesPerSecond);

 private:
  double period_;
  double due_ = 0;  // when the next frame is due
};

}  // namespace engine
