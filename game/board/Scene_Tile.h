#pragma once
// Scene_Tile: the tile nodes of the region in play, and the board's questions about them (which
// tile lies at a cell, are all tiles covered). Node i shows tile i of the current puzzle while i
// is below the puzzle's tile count; the list only grows, surplus nodes are hidden.
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "game/board/SceneTileNode.h"
#include "puzzle/SArchiveGameMap.h"

namespace hotfix {

class Scene_Box;

class Scene_Tile {
 public:
  engine::Handle<engine::Node> transform;  // parent of every tile node
  std::vector<std::unique_ptr<SceneTileNode>> tilelist;

  explicit Scene_Tile(engine::Node* parent);

  // Shows the puzzle's tiles in their palette colours, each popping in at its own moment. A
  // palette index outside the palette shows white (logged once per puzzle).
  void drawtile(const smap::SArchiveGameMap& puzzle, const std::vector<engine::Color>& palette);
  // Every node hidden and cleared.
  void clear();
  // Every shown node cleared and shrunk away.
  void erasuretile();
  // The first shown node at the cell, or null.
  SceneTileNode* getGameTile(int x, int y) const;
  // No shown node lacks a covering box (true when none is shown).
  bool iscomplete() const;
  // After the box's rectangle changed: nodes it no longer spans are freed, those it spans get it.
  void changebox(Scene_Box& box);
  // At release: the nodes of the box's rectangle get the box (candraw) or none.
  void setdrawbox(Scene_Box& box, bool candraw);
  // Every node freed from its box.
  void removeallbox();
};

}  // namespace hotfix
