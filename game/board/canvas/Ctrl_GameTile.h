#pragma once
// Ctrl_GameTile: one tile of the canvas board's region, a pooled "GameTile" node: its number as
// a label in the tile's own palette colour (kept when the tile is boxed) and, hidden from the
// start, an image that follows the covering box's colour.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Math.h"
#include "framework/PoolBase.h"
#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveGameMapTile.h"

namespace hotfix {

class Ctrl_GameSelectBox;

class Ctrl_GameTile : public FW::PoolBase {
 public:
  engine::Handle<engine::Image> ImageIcon;
  engine::Handle<engine::Text> Textvalue;
  smap::SArchiveGameMapTile tiledata;
  engine::Color color = engine::Color::white();
  int text = 0;                         // the number shown; 0 or less shows none
  Ctrl_GameSelectBox* box = nullptr;   // the committed box covering the tile

  void declareBindings(FW::BindTable& t) override;
  // Shows tile t of puzzle p at its picture cell, without a box.
  void setData(const smap::SArchiveGameMapTile& t, const smap::SArchiveGameMap& p, engine::Vec2 orgin,
               const std::vector<engine::Color>& colours);
  void setBox(Ctrl_GameSelectBox* covering);
  // True when the tile lies at (x, y) in puzzle-relative cells.
  bool inposition(int x, int y) const { return tiledata.x == x && tiledata.y == y; }

 protected:
  void Start() override;
};

}  // namespace hotfix
