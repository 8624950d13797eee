#pragma once
// A cell grid on a node: cell (x, y) covers local [x, x + 1) x [y, y + 1) times the cell size,
// so its centre is (x + 0.5, y + 0.5) with the default size of one unit. Tilemaps on this node or
// below it use its cell size. Cells are counted from the grid node's origin, x right, y up.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"
#include "engine/util/Math.h"

namespace engine {

class Grid : public ComponentOf<Grid> {
 public:
  static constexpr std::string_view TypeName = "Grid";

  Vec2 cellSize() const { return cellSize_; }
  void setCellSize(Vec2 size) { SceneChanges::assign(cellSize_, size); }

  // Local point of the cell's lower-left corner and of its centre.
  Vec3 cellToLocal(int x, int y) const;
  Vec3 cellCenterLocal(int x, int y) const;
  // The cell holding a local point (floor, so -0.5 is cell -1).
  void localToCell(Vec3 local, int& x, int& y) const;
  // The same through the node's world placement.
  Vec3 cellCenterWorld(int x, int y) const;
  void worldToCell(Vec3 world, int& x, int& y) const;

  // The grid that governs `node`: on the node itself or its nearest ancestor; null if none.
  static const Grid* of(const Node* node);

 private:
  Vec2 cellSize_{1, 1};
};

}  // namespace engine
