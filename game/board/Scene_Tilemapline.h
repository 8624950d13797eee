#pragma once
// Scene_Tilemapline: the outline of the region in play, one SceneLineNode per cell of the
// region. Nodes are made as needed, never destroyed, and reused from one region to the next.
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "game/board/SceneLineNode.h"
#include "puzzle/SArchiveMapGroup.h"

namespace hotfix {

// The corner masks of one cell: top-left, top-right, bottom-left, bottom-right.
struct CornerMasks {
  int v1 = 1, v2 = 2, v3 = 4, v4 = 8;
  bool operator==(const CornerMasks&) const = default;
};

class Scene_Tilemapline {
 public:
  engine::Handle<engine::Node> transform;
  std::vector<std::unique_ptr<SceneLineNode>> linelist;

  explicit Scene_Tilemapline(engine::Node* parent);

  // One node per cell of the region, each with the corner sprites of the region's shape.
  void drawline(const smap::SArchiveMapGroup& group);
  void erasureline();
  void clear();
  void drawNormalBox(const smap::SArchiveMapGroup& group);
  void jisuanboxvalue();
  void drawBoundaryBox(const smap::SArchiveMapGroup&) {}

  // The masks of the cell (x, y) given which cells belong to the region: the cell itself plus
  // its eight neighbours add their corner bits.
  template <class Has>
  static CornerMasks masksAt(int x, int y, Has&& has) {
    CornerMasks m;
    if (has(x - 1, y)) m.v1 += 2, m.v3 += 8;
    if (has(x + 1, y)) m.v2 += 1, m.v4 += 4;
    if (has(x, y + 1)) m.v1 += 4, m.v2 += 8;
    if (has(x, y - 1)) m.v3 += 1, m.v4 += 2;
    if (has(x - 1, y + 1)) m.v1 += 8;
    if (has(x + 1, y + 1)) m.v2 += 4;
    if (has(x - 1, y - 1)) m.v3 += 2;
    if (has(x + 1, y - 1)) m.v4 += 1;
    return m;
  }
};

}  // namespace hotfix
