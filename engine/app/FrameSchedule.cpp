/*
 * Keeps one due time and moves it a period ahead per finished frame.
 */
#include "engine/app/FrameSchedule.h"

#include <cmath>

namespace engine {

FrameSchedule::FrameSchedule(int framesPerSecond) { setFramesPerSecond(framesPerSecond); }

void FrameSchedule::setFramesPerSecond(int framesPerSecond) {
  period_ = 1.0 / (framesPerSecond > 0 ? framesPerSecond : 60);
}

void FrameSchedule::start(double now) { due_ = now + period_; }

int FrameSchedule::millisecondsToNextFrame(double now) {
  const double wait = due_ - now;
  if (wait < -period_) {
    due_ = now + period_;  // far behind: a new beat from now
    return 0;
  }
  // Adding to due_ rather than now keeps the beat: 5 ms late at 60 fps leaves about 11.7 ms.
  due_ += period_;
  return wait > 0 ? static_cast<int>(std::lround(wait * 1000.0)) : 0;
}

}  // namespace engine
