#pragma once
// Placement helpers of the canvas board: every node of the canvas board lies in the UI, where a
// node's local x and y come from its rectangle (with centred anchors and pivots the rectangle's
// anchored position is the local position), and cells are 64 units wide and high.
#include <vector>

#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "game/data/GValue.h"

namespace hotfix::canvas {

// The centre of picture cell (x, y) seen from the node holding it: orgin + 64 * (x, y).
inline engine::Vec2 cellCentre(engine::Vec2 orgin, int x, int y) {
  return {orgin.x + GValue::tilesize * static_cast<float>(x), orgin.y + GValue::tilesize * static_cast<float>(y)};
}

// Sets the node's local position (z 0), through its rectangle when it has one.
void placeAt(engine::Node& node, engine::Vec2 local);

// The palette colour of a palette index; white for an index outside the palette, so a damaged
// record shows a white tile instead of reading past the palette.
engine::Color paletteColor(const std::vector<engine::Color>& palette, int index);

}  // namespace hotfix::canvas
