/*
 * Puts a tile at the centre of the picture cell found by adding its region's offset (c.x 2 with
 * g.x 5 is column 7) and tints it; the tint is skipped while icon, which Start looks up, is empty.
 */
#include "game/board/canvas/Ctrl_ImageCompleteTile.h"

#include "engine/scene/Node.h"
#include "game/board/canvas/CanvasPlacement.h"

namespace hotfix {

void Ctrl_ImageCompleteTile::Start() {
  if (engine::Node* node = go.get()) icon = node->getComponent<engine::Image>();
}

void Ctrl_ImageCompleteTile::setMapTile(const smap::SArchiveMapTile& c, const smap::SArchiveMapGroup& g,
                                        const std::vector<engine::Color>& colours, engine::Vec2 orgin) {
  groupid = g.id;
  if (engine::Node* node = go.get()) canvas::placeAt(*node, canvas::cellCentre(orgin, c.x + g.x, c.y + g.y));
  if (icon) icon->setColor(canvas::paletteColor(colours, c.color));
}

}  // namespace hotfix
