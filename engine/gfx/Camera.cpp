/*
 * Turns the camera's node, orthographic size and output size into a WorldView and draws the scene
 * through it. Both render() overloads end in drawInto, which gathers drawables from the node tree,
 * sorts them and lets each draw itself. Point conversions go through view(), so they follow the
 * target texture first, then the stored viewport, then Screen. Rendering to an output without a
 * target set stores that output's size, which later conversions use.
 */
#include "engine/gfx/Camera.h"

#include <algorithm>

#include "engine/gfx/CachedLayer.h"
#include "engine/gfx/WorldDrawable.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct Queued {
  const WorldDrawable* drawable;
  int order;
  float z;
  std::size_t treeIndex;
};

// Every enabled drawable of an active node, in pre-order over the roots.
std::vector<Queued> collect(const Scene& scene) {
  std::vector<Queued> out;
  for (int i = 0; i < scene.rootCount(); ++i) {
    scene.root(i)->walk([&](Node& n) {
      if (!n.activeSelf()) return false;
      // A cached layer draws its node's drawables and those below it.
      if (const CachedLayer* layer = n.getComponent<CachedLayer>(); layer && layer->enabled()) {
        // Returning false keeps the walk out of this subtree, whose drawables would otherwise be
        // drawn twice. A disabled layer falls through, and its members are queued one by one.
        out.push_back({layer, layer->sortingOrder(), n.worldPosition().z, out.size()});
        return false;
      }
      for (const WorldDrawable* d : n.getComponents<WorldDrawable>()) {
        if (d->enabled()) out.push_back({d, d->sortingOrder(), n.worldPosition().z, out.size()});
      }
      return true;
    });
  }
  return out;
}

}  // namespace

void Camera::setViewportSize(int width, int height) {
  // Clamped to 0 because a negative stored value means "follow Screen".
  SceneChanges::assign(viewportWidth_, std::max(width, 0));
  SceneChanges::assign(viewportHeight_, std::max(height, 0));
}

int Camera::pixelWidth() const {
  if (target_) return target_->width();
  return viewportWidth_ >= 0 ? viewportWidth_ : Screen::width();
}

int Camera::pixelHeight() const {
  if (target_) return target_->height();
  return viewportHeight_ >= 0 ? viewportHeight_ : Screen::height();
}

WorldView Camera::view() const {
  const Vec3 at = node() ? node()->worldPosition() : Vec3{};
  return WorldView({at.x, at.y}, orthographicSize_, pixelWidth(), pixelHeight());
}

Vec2 Camera::viewSize(int outputWidth, int outputHeight) const {
  if (outputHeight <= 0) return {};
  const float height = orthographicSize_ * 2;
  // With size 5 on a 1920 x 1080 output, the height is 10 and the width 10 * 1920 / 1080, about
  // 17.8.
  return {height * static_cast<float>(outputWidth) / static_cast<float>(outputHeight), height};
}

Vec3 Camera::screenToWorld(Vec3 screen) const {
  const Vec2 w = view().screenToWorld({screen.x, screen.y});
  const float camZ = node() ? node()->worldPosition().z : 0.0f;
  return {w.x, w.y, camZ + screen.z};
}

Vec3 Camera::worldToScreen(Vec3 world) const {
  const Vec2 s = view().worldToScreen({world.x, world.y});
  const float camZ = node() ? node()->worldPosition().z : 0.0f;
  return {s.x, s.y, world.z - camZ};
}

void Camera::render() {
  if (!target_ || !target_->renderer()) {
    Log::error("camera: render() without a target texture; nothing drawn");
    return;
  }
  drawInto(*target_->renderer(), view());
}

void Camera::render(Renderer2D& out) {
  if (!target_) setViewportSize(out.width(), out.height());
  // Only the centre comes from view(): with a target texture set, its pixel size would be the
  // texture's, not that of `out`.
  drawInto(out, WorldView(view().centre(), orthographicSize_, out.width(), out.height()));
}

void Camera::drawInto(Renderer2D& out, const WorldView& v) const {
  if (clears_) out.clear(background_);
  if (!node()) return;
  auto queue = collect(node()->scene());
  // Sorting order outranks depth: (order 0, z 5) draws first, then (0, 1), then (1, 9). Full ties
  // keep tree order.
  std::stable_sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;  // further back first
    return a.treeIndex < b.treeIndex;
  });
  for (const Queued& q : queue) q.drawable->drawWorld(v, out);
}

Camera* Camera::main(const Scene& scene) {
  Camera* found = nullptr;
  for (int i = 0; i < scene.rootCount() && !found; ++i) {
    scene.root(i)->walk([&](Node& n) {
      // Testing `found` first keeps a node visited later from overwriting the first camera.
      if (found || !n.activeSelf()) return false;
      found = n.getComponent<Camera>();
      return !found;
    });
  }
  return found;
}

}  // namespace engine
