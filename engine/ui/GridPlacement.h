#pragma once
// Where a grid puts its cells inside a content rectangle: rows fill from the top, left to
// right, each cell `cellSize` large with `spacing` between cells and `padding` inside the
// content's edges. The column count is fixed, or as many whole cells as fit the width.
// Pure arithmetic in design units; GridLayout applies it to the children of a node.
#include "engine/util/Math.h"

namespace engine {

enum class GridAlign { Left, Center, Right };

struct GridPadding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

struct GridPlacement {
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridPadding padding;
  int fixedColumns = 0;  // 0: fit as many columns as the width holds (at least one)
  GridAlign align = GridAlign::Left;

  // Columns used for `count` cells in a content `width` wide: never more than the cells,
  // never fewer than one (a cell wider than the content still gets a column).
  int columns(float width, int count) const;
  // The upper-left corner of cell `index`, measured from the content's upper-left corner with
  // y up (so rows go to negative y).
  Vec2 cellTopLeft(int index, float width, int count) const;
};

}  // namespace engine
