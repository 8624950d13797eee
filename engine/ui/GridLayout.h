#pragma once
// GridLayout: places the active children of its node (each with a RectTransform) in a grid,
// in sibling order, rows from the top (see GridPlacement for the arithmetic). Each child is
// anchored to the node's upper-left corner and sized to the cell; its pivot is kept. The node's
// own size is left alone: the code that fills a list sets the content's height itself.
//
// Canvas arranges every grid below it before it routes the pointer and before it draws, so
// children added or shown during a frame are in place when the frame is shown; arrange() does
// it at once for code that reads positions earlier.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/GridPlacement.h"

namespace engine {

class GridLayout : public ComponentOf<GridLayout> {
 public:
  static constexpr std::string_view TypeName = "GridLayout";

  GridPlacement& placement() { return placement_; }
  const GridPlacement& placement() const { return placement_; }

  // Columns the grid uses now for its active children.
  int columns() const;
  void arrange();

 private:
  GridPlacement placement_;
};

}  // namespace engine
