/*
 * Places canvas-board nodes and picks palette colours; both functions work from their arguments
 * alone and keep no state between calls.
 */
#include "game/board/canvas/CanvasPlacement.h"

#include "engine/ui/RectTransform.h"

namespace hotfix::canvas {

void placeAt(engine::Node& node, engine::Vec2 local) {
  if (auto* rect = node.getComponent<engine::RectTransform>()) {
    rect->setAnchoredPosition(local);
  }
  // Runs with or without a rectangle, so a plain node is placed too and z ends at 0.
  node.setLocalPosition({local.x, local.y, 0});
}

engine::Color paletteColor(const std::vector<engine::Color>& palette, int index) {
  if (index < 0 || index >= static_cast<int>(palette.size())) return engine::Color::white();
  return palette[static_cast<std::size_t>(index)];
}

}  // namespace hotfix::canvas
