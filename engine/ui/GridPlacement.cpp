/*
 * Derives the column count from the width, then a cell's corner from its row and column.
 */
#include "engine/ui/GridPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

int GridPlacement::columns(float width, int count) const {
  int cols = fixedColumns;
  if (cols <= 0) {
    const float inner = width - padding.left - padding.right;
    const float pitch = cellSize.x + spacing.x;
    // The last column has no gap after it, so one spacing is added first: width 320, cells of 100
    // and spacing 10 give 330 / 110 = 3.
    cols = pitch > 0 ? static_cast<int>(std::floor((inner + spacing.x) / pitch)) : 1;
  }
  // The result is at least 1 even for zero cells, which cellTopLeft relies on when it divides by
  // it.
  return std::clamp(cols, 1, std::max(1, count));
}

Vec2 GridPlacement::cellTopLeft(int index, float width, int count) const {
  const int cols = columns(width, count);
  const int col = index % cols;
  const int row = index / cols;
  const float gridWidth = cols * cellSize.x + (cols - 1) * spacing.x;
  const float free = width - padding.left - padding.right - gridWidth;
  float left = padding.left;
  if (align == GridAlign::Center) left += free / 2;
  if (align == GridAlign::Right) left += free;
  return {left + col * (cellSize.x + spacing.x), -(padding.top + row * (cellSize.y + spacing.y))};
}

}  // namespace engine
