#pragma once
// Scene_Tilemapcomplete: the finished part of the level's picture, painted cell by cell in the
// palette colours into the board's tilemap. A region completed in play is painted at once; the
// regions completed earlier (play mode) or the whole picture (look mode) go into a reveal queue
// that is painted in random order, `count` cells a frame.
//
// Pacing, for n queued cells and t = n / 1800: below 0.5 s, count = n / 30 (at least 1) and the
// reveal counts as 0.5 s; up to 2 s, count = 30; beyond, count = n / 120 and 2 s.
//
// A palette index outside the record's palette is skipped (logged once per record), so a damaged
// record never paints a colour it does not have.
#include <memory>
#include <vector>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Tile.h"
#include "engine/gfx/Tilemap.h"
#include "engine/scene/Handle.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SArchiveMapGroup.h"

namespace hotfix {

struct TileDrawNode {
  int x = 0;
  int y = 0;
  int color = 0;
  TileDrawNode(int x_, int y_, int color_) : x(x_), y(y_), color(color_) {}
};

class Scene_Tilemapcomplete {
 public:
  engine::Handle<engine::Tilemap> tilemap;
  std::shared_ptr<engine::Sprite> sprite;  // "tileicon"
  std::shared_ptr<smap::SArchiveMapData> data;
  std::vector<std::shared_ptr<engine::Tile>> tiles;  // by palette index; only grows
  std::vector<TileDrawNode> tilelist;                // the reveal queue
  int count = 30;                                    // cells painted per frame

  explicit Scene_Tilemapcomplete(engine::Handle<engine::Tilemap> map);

  // Takes a level record: clears the painted picture, one tile per palette colour.
  void setData(std::shared_ptr<smap::SArchiveMapData> record);
  // Paints every cell of the region at once.
  void drawgrouptile(const smap::SArchiveMapGroup& group);
  // Queues the cells of the completed regions; the reveal's length in seconds (0: none).
  float drawcompletenode();
  // Queues every cell of the picture.
  void drawallnode();
  // One frame of the paced reveal.
  void Update(float deltaTime);
  void clear();

 private:
  void queueGroup(const smap::SArchiveMapGroup& group);
  // Sets count for the queue's length and returns the reveal's length.
  float pace();
  void paint(int x, int y, int color);

  bool reportedColour_ = false;
};

}  // namespace hotfix
