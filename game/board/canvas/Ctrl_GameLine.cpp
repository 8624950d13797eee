/*
 * Binds the line image and places a pooled cell node on the picture grid.
 */
#include "game/board/canvas/Ctrl_GameLine.h"

#include "game/board/canvas/CanvasPlacement.h"

namespace hotfix {

void Ctrl_GameLine::declareBindings(FW::BindTable& t) { t.component("ImageLine", ImageLine); }

void Ctrl_GameLine::setData(const smap::SArchiveGameMapTile& tile, const smap::SArchiveGameMap& puzzle,
                            engine::Vec2 orgin) {
  // Tile coordinates are relative to the puzzle, so its place is added: tile (1, 2) of a puzzle at
  // (3, 4) lies in picture cell (4, 6).
  if (engine::Node* node = go.get()) canvas::placeAt(*node, canvas::cellCentre(orgin, tile.x + puzzle.x, tile.y + puzzle.y));
}

}  // namespace hotfix
