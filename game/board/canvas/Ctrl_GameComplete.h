#pragma once
// Ctrl_GameComplete: the canvas board's finished picture, one pooled image per picture cell
// under its holder node, in region order.
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "game/board/canvas/Ctrl_ImageCompleteTile.h"

namespace hotfix {

class Ctrl_GameComplete {
 public:
  engine::Handle<engine::Node> go;
  std::vector<Ctrl_ImageCompleteTile*> completelist;
  engine::Vec2 orgin;
  std::vector<engine::Color> colorlist;

  explicit Ctrl_GameComplete(engine::Node* holder) : go(holder) {}

  // Stores the picture's origin and palette and logs "Count:  <nodes>"; nothing without a
  // level record in play.
  void CreateCompleteTile(engine::Vec2 origin, std::vector<engine::Color> colours);
  // Brings the node list to the record's tile count (surplus nodes back to the pool, front first).
  void createallcompletetile();
  // Paints the nodes with the cells of every region in order; cells beyond the list are skipped.
  void setAllMapTile();
};

}  // namespace hotfix
