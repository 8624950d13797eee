/*
 * Builds a picture in layers: the camera's view or a black clear goes down first, then the
 * overlays are collected from the scene's roots, sorted and drawn over it. Saving runs the same
 * drawing on a temporary headless renderer.
 */
#include "engine/gfx/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/gfx/ScreenOverlay.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

std::vector<ScreenOverlay*> overlaysOf(const Scene& scene) {
  std::vector<ScreenOverlay*> out;
  for (int i = 0; i < scene.rootCount(); ++i) {
    scene.root(i)->walk([&](Node& n) {
      if (!n.activeSelf()) return false;
      for (int c = 0; c < n.componentCount(); ++c) {
        if (auto* o = dynamic_cast<ScreenOverlay*>(n.component(c))) out.push_back(o);
      }
      return true;
    });
  }
  // Lower orders are drawn first and so end up underneath. Stability keeps overlays of equal order
  // in the sequence the walk found them: A(1), B(0), C(0) becomes B, C, A.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScreenOverlay* a, const ScreenOverlay* b) { return a->overlayOrder() < b->overlayOrder(); });
  return out;
}

}  // namespace

void FrameRenderer::drawFrame(const Scene& scene, Renderer2D& out) {
  if (Camera* camera = Camera::main(scene)) {
    camera->render(out);
  } else {
    out.clear(Color::black());
  }
  for (ScreenOverlay* o : overlaysOf(scene)) o->drawOverlay(out);
}

bool FrameRenderer::saveFrame(const Scene& scene, int width, int height, const std::string& path) {
  auto out = Renderer2D::createHeadless(width, height);
  if (!out) return false;
  drawFrame(scene, *out);
  return out->savePng(path);
}

}  // namespace engine
