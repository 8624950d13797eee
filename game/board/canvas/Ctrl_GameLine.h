#pragma once
// Ctrl_GameLine: the cell under one tile of the canvas board's region ("GameLine" node).
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "framework/PoolBase.h"
#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveGameMapTile.h"

namespace hotfix {

class Ctrl_GameLine : public FW::PoolBase {
 public:
  engine::Handle<engine::Image> ImageLine;

  void declareBindings(FW::BindTable& t) override;
  // Places the node at the centre of the tile's picture cell.
  void setData(const smap::SArchiveGameMapTile& tile, const smap::SArchiveGameMap& puzzle, engine::Vec2 orgin);
};

}  // namespace hotfix
