#pragma once
// Where a UI node lies on screen, for tests that tap or drag it through the pointer path.
#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Math.h"

namespace testsupport {

// A point of the node's rectangle in screen pixels (top-left origin), its placement brought up to
// date first; `fx`, `fy` pick the point: 0 left or bottom, 1 right or top. nullopt when the node
// has no rectangle or lies on no canvas.
inline std::optional<engine::Vec2> uiScreenPoint(const engine::Node& node, float fx = 0.5f, float fy = 0.5f) {
  auto* rect = node.getComponent<engine::RectTransform>();
  const engine::Canvas* canvas = engine::Canvas::of(node);
  if (!rect || !canvas) return std::nullopt;
  rect->syncPlacement();
  const engine::Rect r = rect->worldRect();
  return canvas->worldToScreen({r.x + r.w * fx, r.y + r.h * fy, 0});
}

}  // namespace testsupport
