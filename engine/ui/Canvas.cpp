/*
 * Fits a canvas's root rectangle to the screen, finds the graphic under a point and draws the
 * tree. Hit testing and drawing share one depth-first walk that skips inactive nodes and narrows
 * the clip rectangle at each mask, so what is drawn last is also what a press hits first. Each
 * frame, update refits the root, settles who owns a new press and hands the pointer to the router.
 * Layouts are arranged before routing and again before drawing, since both read the rectangles
 * they set.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/gfx/Renderer2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// No first rectangle means unclipped, so the second is taken whole. Rectangles that do not meet
// give zero size, not a negative one: spans 0..100 and 150..200 give x0 = 150, x1 = 100 and width
// 0.
std::optional<Rect> intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
  return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Visits the active nodes of a subtree in draw order with the world-space clip rectangle that
// applies to each (nullopt: unclipped). `leave` runs after a node's subtree.
void visitDrawOrder(Node& node, const std::optional<Rect>& clip,
                    const std::function<void(Node&, const std::optional<Rect>&)>& enter,
                    const std::function<void(Node&)>& leave) {
  // Returns before enter, so leave is skipped too and the two calls stay paired.
  if (!node.activeSelf()) return;
  std::optional<Rect> inner = clip;
  // The mask narrows the clip before enter runs, so it cuts its own node's graphics as well as its
  // children's.
  if (node.getComponent<RectMask>())
    if (auto* rt = node.getComponent<RectTransform>()) inner = intersect(clip, rt->worldRect());
  enter(node, inner);
  for (int i = 0; i < node.childCount(); ++i) visitDrawOrder(*node.child(i), inner, enter, leave);
  leave(node);
}

// The left and bottom edges are inside, the right and top ones outside: rectangles that touch
// never both claim a point, and one of zero size contains none.
bool containsPoint(const Rect& r, Vec2 p) { return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h; }

}  // namespace

void Canvas::fitScreen(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
  const float sx = static_cast<float>(width) / designSize_.x;
  const float sy = static_cast<float>(height) / designSize_.y;
  // The smaller ratio keeps the whole design area visible; the other axis gains room. A 1000x500
  // design on a 2000x2000 screen gives ratios 2 and 4, scale 2 and a root of 1000x1000 units.
  scale_ = sx < sy ? sx : sy;
  Node* n = node();
  if (!n) return;
  n->setLocalScale({scale_, scale_, 1});
  auto* rt = n->getComponent<RectTransform>();
  if (!rt) rt = n->addComponent<RectTransform>();
  rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->setPivot({0.5f, 0.5f});
  rt->setSizeDelta({static_cast<float>(width) / scale_, static_cast<float>(height) / scale_});
  rt->setAnchoredPosition({static_cast<float>(width) / 2, static_cast<float>(height) / 2});
}

Vec3 Canvas::screenToWorld(Vec2 screen) const {
  return {screen.x, static_cast<float>(screenHeight_) - screen.y, 0};
}

Vec2 Canvas::worldToScreen(Vec3 world) const { return {world.x, static_cast<float>(screenHeight_) - world.y}; }

std::optional<Vec2> Canvas::screenToLocal(const RectTransform& rect, Vec2 screenPoint) const {
  Node* n = rect.node();
  if (!n) return std::nullopt;
  rect.syncPlacement();
  const Affine world = n->worldTransform();
  // A zero scale on either axis has no inverse, so there is no local point to return.
  if (world.scale.x == 0 || world.scale.y == 0) return std::nullopt;
  return world.applyInverse(screenToWorld(screenPoint)).xy();
}

Canvas* Canvas::of(const Node& node) {
  for (const Node* n = &node; n; n = n->parent())
    if (auto* c = n->getComponent<Canvas>()) return c;
  return nullptr;
}

void Canvas::arrangeLayouts() {
  if (!node()) return;
  node()->walk([](Node& n) {
    if (!n.activeSelf()) return false;
    for (GridLayout* g : n.getComponents<GridLayout>()) g->arrange();
    return true;
  });
}

Node* Canvas::raycast(Vec2 screenPoint) const {
  if (!node()) return nullptr;
  const Vec3 world = screenToWorld(screenPoint);
  const Vec2 p{world.x, world.y};
  Node* top = nullptr;
  visitDrawOrder(
      *node(), std::nullopt,
      [&](Node& n, const std::optional<Rect>& clip) {
        if (clip && !containsPoint(*clip, p)) return;
        for (Graphic* g : n.getComponents<Graphic>()) {
          RectTransform* rt = g->rectTransform();
          // Later hits overwrite earlier ones, leaving the node drawn topmost.
          if (g->raycastTarget() && rt && containsPoint(rt->worldRect(), p)) top = &n;
        }
      },
      [](Node&) {});
  return top;
}

void Canvas::routePointer(const PointerFrame& frame) {
  arrangeLayouts();
  router_.route(*this, frame);
}

void Canvas::awake() { fitScreen(Screen::width(), Screen::height()); }

void Canvas::update(float) {
  fitScreen(Screen::width(), Screen::height());
  const InputSnapshot& in = Input::current();
  PointerFrame frame{in.primaryDown, in.primaryHeld, in.primaryUp, in.position, in.text, in.scroll};
  if (frame.down) {
    // A press that lands on the UI is the UI's; one the world took first (at a fixed step of
    // this frame) never reaches a widget, and neither do its drag and release.
    if (raycast(frame.position)) Input::claimPress(Input::PressOwner::ui);
    if (Input::pressOwner() == Input::PressOwner::world) frame.down = false;
  }
  routePointer(frame);
}

ScreenRect Canvas::toScreen(const Rect& world) const {
  // World y grows upwards and screen y downwards, so the rectangle's top edge becomes its screen
  // y: height 600, y 100 and h 50 give 450.
  return {world.x, static_cast<float>(screenHeight_) - (world.y + world.h), world.w, world.h};
}

void Canvas::drawOverlay(Renderer2D& out) {
  // The target may differ in size from the last fit, and toScreen flips y with the stored height.
  if (out.width() != screenWidth_ || out.height() != screenHeight_) fitScreen(out.width(), out.height());
  draw(out);
}

void Canvas::draw(Renderer2D& renderer) {
  if (!node()) return;
  arrangeLayouts();
  UIDrawContext context{renderer, *this, scale_};
  visitDrawOrder(
      *node(), std::nullopt,
      [&](Node& n, const std::optional<Rect>& clip) {
        if (clip && n.getComponent<RectMask>() && n.getComponent<RectTransform>()) {
          const ScreenRect c = toScreen(*clip);
          // Rounds outwards so that partly covered pixels stay inside: 10.4 to 15.6 becomes 10 to
          // 16.
          const int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
          const int x1 = static_cast<int>(std::ceil(c.x + c.w)), y1 = static_cast<int>(std::ceil(c.y + c.h));
          renderer.pushClip(PixelRect{x0, y0, x1 - x0, y1 - y0});
        }
        for (Graphic* g : n.getComponents<Graphic>())
          if (RectTransform* rt = g->rectTransform()) g->draw(context, toScreen(rt->worldRect()));
      },
      [&](Node& n) {
        // Must test the same components as the push above, or the renderer's clip stack loses its
        // balance.
        if (n.getComponent<RectMask>() && n.getComponent<RectTransform>()) renderer.popClip();
      });
}

}  // namespace engine
