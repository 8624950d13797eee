#pragma once
// Canvas: the root component of the UI. Its node (a scene root, with a RectTransform) is
// scaled so that one design unit is `scaleFactor()` screen pixels and placed at the centre of
// the screen; below it, UI local space is y-up in design units. The design box fixes the
// scale: s = min(screenWidth / designWidth, screenHeight / designHeight), in single precision,
// and the canvas rectangle is the whole screen measured in design units (W / s, H / s).
//
// World space of UI nodes is therefore screen pixels with the origin at the screen's
// lower-left corner and y up; the pointer's screen space has its origin top-left, y down.
//
// Each frame (update) the canvas refits itself to the screen size, arranges layout groups
// and routes the pointer; the frame renderer then paints its subtree in hierarchy order after
// the world (ScreenOverlay).
// Inactive subtrees neither draw nor take presses. A RectMask clips its subtree, both for
// drawing and for presses.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/gfx/ScreenOverlay.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerRouter.h"
#include "engine/util/Math.h"

namespace engine {

class Graphic;
struct ScreenRect;
class Renderer2D;
class RectTransform;

class Canvas : public ComponentOf<Canvas>, public ScreenOverlay {
 public:
  static constexpr std::string_view TypeName = "Canvas";

  // --- fitting ---
  Vec2 designSize() const { return designSize_; }
  void setDesignSize(Vec2 size) { SceneChanges::assign(designSize_, size); }
  // Scales and centres the canvas for a screen of width x height pixels (done every frame
  // from the screen size; tests call it directly).
  void fitScreen(int width, int height);
  float scaleFactor() const { return scale_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // --- conversions ---
  // The screen point (pixels, top-left origin, y down) as a local point of `rect`, or nullopt
  // when the rectangle is not placed under a scaled canvas (a zero scale on some axis).
  std::optional<Vec2> screenToLocal(const RectTransform& rect, Vec2 screenPoint) const;
  // A world point of the UI (pixels, y up) as a screen point, and back.
  Vec2 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec2 screen) const;
  // The canvas above `node` (the nearest ancestor with one, the node itself included).
  static Canvas* of(const Node& node);

  // --- per frame ---
  // Places the children of every layout group below the canvas (GridLayout).
  void arrangeLayouts();
  // The topmost raycast target under the screen point, in draw order, or nullptr.
  Node* raycast(Vec2 screenPoint) const;
  void routePointer(const PointerFrame& frame);
  PointerRouter& router() { return router_; }
  // Paints the subtree in hierarchy order. The renderer's output is the screen.
  void draw(Renderer2D& renderer);
  // The frame renderer's call after the world: refits to the output's size if it differs from
  // the screen's (a capture of another size), then draws.
  void drawOverlay(Renderer2D& out) override;

 protected:
  void awake() override;
  void update(float dt) override;

 private:
  // A world rectangle of the UI (pixels, y up) as a screen rectangle (y down).
  ScreenRect toScreen(const Rect& world) const;

  Vec2 designSize_{1500, 3000};
  float scale_ = 1;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  PointerRouter router_;
};

// What a Graphic needs to draw: the renderer and the canvas's pixels per design unit.
struct UIDrawContext {
  Renderer2D& renderer;
  const Canvas& canvas;
  float scale;
};

}  // namespace engine
