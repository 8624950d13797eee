#pragma once
// One frame's picture: the main camera's view of the world (Camera::main; without a camera the
// frame is cleared to black), then every ScreenOverlay of the scene (the UI). The desktop runner
// calls it on the window each frame; tests and benchmarks call it on a headless output and read
// the pixels or save a PNG. It only draws: running the frame is the loop's business.
#include <string>

#include "engine/gfx/Renderer2D.h"
#include "engine/scene/Scene.h"

namespace engine {

class FrameRenderer {
 public:
  static void drawFrame(const Scene& scene, Renderer2D& out);
  // Draws a frame headless at the given size and saves it as PNG; false (logged) on failure.
  static bool saveFrame(const Scene& scene, int width, int height, const std::string& path);
};

}  // namespace engine
