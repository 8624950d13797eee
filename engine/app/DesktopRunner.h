#pragma once
// The desktop runner: one SDL window ("tilepaint", 540 x 960 pixels at first, resizable) and the
// frame loop around it. Each frame it
//   1. pumps the window's events: pointer and text into the input snapshot, size changes into
//      Screen, minimise/restore into the scene's pause callbacks, closing into the end of the run;
//   2. runs one loop frame (Loop::runFrame) with the real time since the last frame, capped at
//      kMaxFrameSeconds so a stall (window drag, debugger) does not unleash a burst of fixed steps;
//   3. draws the frame (FrameRenderer: main camera, then the overlays such as the UI) and presents;
//   4. waits for the next frame at Time::targetFrameRate() (60 when unset); vsync is used when the
//      display offers it. The runner is the only place that sleeps.
// Before the first frame it installs the best audio backend: a missing sound device falls back to
// the silent backend with one log line. The run ends when the window is closed, SIGINT/SIGTERM
// arrive (SDL turns them into a quit event), or Platform::requestQuit() is called; run() then
// returns 0. SDL stays inside the .cpp: callers see only this header.
#include <memory>
#include <string>

#include "engine/loop/Loop.h"

namespace engine {

struct RunnerOptions {
  std::string title = "tilepaint";
  int width = 540;
  int height = 960;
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

  explicit DesktopRunner(RunnerOptions options = {});
  ~DesktopRunner();
  DesktopRunner(const DesktopRunner&) = delete;
  DesktopRunner& operator=(const DesktopRunner&) = delete;

  // Opens the window and its renderer; false, with one log line, when there is no display.
  bool open();
  // Runs frames of `loop` until the end of the run (see the file comment). Opens the window
  // first if open() was not called. Returns the process exit status: 0 after a normal end,
  // 1 when the window could not be opened.
  int run(Loop& loop);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
