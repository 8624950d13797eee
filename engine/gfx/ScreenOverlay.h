#pragma once
// Things that draw in screen space after the world: a component that also derives from
// ScreenOverlay (the UI canvas does) is drawn by FrameRenderer after the main camera, on every
// frame its node is active in the hierarchy. Overlays draw by ascending overlayOrder(), equal
// orders in tree order (pre-order, sibling order). Nothing has to register: the frame renderer
// finds them in the scene, so an overlay never outlives its node.
#include "engine/gfx/Renderer2D.h"

namespace engine {

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  // Draws onto the frame; the output's pixel size is out.width() x out.height().
  virtual void drawOverlay(Renderer2D& out) = 0;
  // Lower draws first (further behind).
  virtual int overlayOrder() const { return 0; }
};

}  // namespace engine
