#pragma once
// Ctrl_ImageCompleteTile: one cell of the canvas board's finished picture, a pooled
// "ImageCompleteTile" node whose own image is tinted with the cell's palette colour.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/util/Math.h"
#include "framework/PoolBase.h"
#include "puzzle/SArchiveGameMapTile.h"
#include "puzzle/SArchiveMapGroup.h"
#include "puzzle/SArchiveMapTile.h"

namespace hotfix {

class Ctrl_ImageCompleteTile : public FW::PoolBase {
 public:
  engine::Handle<engine::Image> icon;
  int groupid = 0;
  smap::SArchiveGameMapTile mapgametile;

  // Cell c of region g: placed at its picture cell and tinted with its colour.
  void setMapTile(const smap::SArchiveMapTile& c, const smap::SArchiveMapGroup& g,
                  const std::vector<engine::Color>& colours, engine::Vec2 orgin);
  void setData(const smap::SArchiveGameMapTile& tile, const std::vector<engine::Color>& colours, engine::Vec2 orgin) {
    mapgametile = tile;
  }

 protected:
  void Start() override;
};

}  // namespace hotfix
