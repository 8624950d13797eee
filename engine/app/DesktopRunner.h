#pragma once
// The desktop runner: one SDL window ("tilepaint", resizable) and the frame loop around it.
// The first window takes the largest 9:16 size that fits the display's usable area (see
// WindowFit), unless the options name a size. Each frame it
//   1. pumps the window's events: pointer, wheel, keys and text into the input snapshot (see
//      detail/SdlInput.h), size changes into Screen, minimise/restore into the scene's pause
//      callbacks, closing into the end of the run;
//   2. runs one loop frame (Loop::runFrame) with the real time since the last frame, capped at
//      kMaxFrameSeconds so a stall (window drag, debugger) does not unleash a burst of fixed steps;
//   3. draws the frame (FrameRenderer: main camera, then the overlays such as the UI) and
//      presents it, but only when it would differ from the picture on the window (FrameGate):
//      at rest nothing is drawn or presented, while the loop keeps its beat;
//   4. sleeps until the next frame is due at Time::targetFrameRate() (60 when unset) on a steady
//      timeline (FrameSchedule). Where the renderer waits for vsync, presenting already paced
//      the frame and the sleep is short or none; nothing ever spins on the clock. The runner is
//      the only place that sleeps.
// Before the first frame it installs the best audio backend: a missing sound device falls back to
// the silent backend with one log line. The run ends when the window is closed, SIGINT/SIGTERM
// arrive (SDL turns them into a quit event), or Platform::requestQuit() is called; run() then
// returns 0. After Platform::stopWithError the message goes to the log and to the player: in a
// message box, or, where the system has none to offer, as text on the window until the player
// closes it or presses a key; run() then returns 1. SDL stays inside the .cpp files: callers see only this header.
#include <memory>
#include <string>

#include "engine/loop/Loop.h"

namespace engine {

struct RunnerOptions {
  std::string title = "tilepaint";
  // The first window's size; 0 x 0: fitted to the display (see the file comment).
  int width = 0;
  int height = 0;
  bool resizable = true;
  // Ends the run after this many frames (0: run until closed). For smoke tests under Xvfb.
  int maxFrames = 0;
  // When set, the last frame is also saved there as PNG when the run ends (however it ends).
  std::string screenshotPath;
};

class DesktopRunner {
 public:
  static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
  static constexpr int kDefaultFrameRate = 60;
  // The window size when the display cannot say how large it is.
  static constexpr int kFallbackWidth = 540;
  static constexpr int kFallbackHeight = 960;

  explicit DesktopRunner(RunnerOptions options = {});
  ~DesktopRunner();
  DesktopRunner(const DesktopRunner&) = delete;
  DesktopRunner& operator=(const DesktopRunner&) = delete;

  // Opens the window and its renderer; false, with one log line, when there is no display.
  bool open();
  // Runs frames of `loop` until the end of the run (see the file comment). Opens the window
  // first if open() was not called. Returns the process exit status: 0 after a normal end,
  // 1 when the window could not be opened or the game stopped with an error.
  int run(Loop& loop);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
