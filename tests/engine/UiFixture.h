#pragma once
// A headless canvas for UI tests: a live scene whose root "UIRoot" carries a Canvas fitted to
// a 750 x 1500 screen (scale 0.5, so the canvas is the 1500 x 3000 design box), helpers to add
// rectangles, and a pointer driven by hand.
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::testui {

// The smallest graphic: takes presses, draws nothing.
class Panel : public ComponentOf<Panel, Graphic> {
 public:
  static constexpr std::string_view TypeName = "Panel";
  void draw(UIDrawContext&, const ScreenRect&) const override {}
};

struct UiFixture {
  Scene scene;
  Node* root = nullptr;
  Canvas* canvas = nullptr;

  UiFixture() {
    root = scene.createNode("UIRoot");
    root->addComponent<RectTransform>();
    canvas = root->addComponent<Canvas>();
    canvas->fitScreen(750, 1500);
  }

  // A rectangle with centre anchors and pivot, `size` large at `at` in the parent's space.
  RectTransform* rect(Node* parent, std::string name, Vec2 size, Vec2 at = {0, 0}) {
    Node* n = scene.createNode(std::move(name), parent);
    auto* rt = n->addComponent<RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
  }
  RectTransform* panel(Node* parent, std::string name, Vec2 size, Vec2 at = {0, 0}) {
    RectTransform* rt = rect(parent, std::move(name), size, at);
    rt->node()->addComponent<Panel>();
    return rt;
  }

  // Screen point (pixels, top-left origin) of a design point of the canvas (centre origin).
  Vec2 screenOf(Vec2 design) const { return {375 + design.x * 0.5f, 750 - design.y * 0.5f}; }

  void press(Vec2 design) { frame(true, true, false, design); }
  void moveTo(Vec2 design) { frame(false, true, false, design); }
  void release(Vec2 design) { frame(false, false, true, design); }
  void tap(Vec2 design) { frame(true, false, true, design); }
  void frame(bool down, bool held, bool up, Vec2 design, std::string_view text = {}) {
    canvas->routePointer(PointerFrame{down, held, up, screenOf(design), text, {}});
  }
  // Wheel notches with the pointer at a design point; `held` keeps a press going.
  void wheel(Vec2 design, float notches, bool held = false) {
    canvas->routePointer(PointerFrame{false, held, false, screenOf(design), {}, {0, notches}});
  }
};

}  // namespace engine::testui
