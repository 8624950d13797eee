/*
 * Shows one puzzle tile and remembers which box covers it. setData resets a pooled node for its
 * new tile, and setBox then links or unlinks a box as the player draws.
 */
#include "game/board/canvas/Ctrl_GameTile.h"

#include <string>

#include "engine/scene/Node.h"
#include "game/board/canvas/CanvasPlacement.h"
#include "game/board/canvas/Ctrl_GameSelectBox.h"
#include "game/data/GValue.h"

namespace hotfix {

void Ctrl_GameTile::declareBindings(FW::BindTable& t) {
  t.component("ImageIcon", ImageIcon);
  t.component("Textvalue", Textvalue);
}

void Ctrl_GameTile::Start() {
  if (ImageIcon) ImageIcon->node()->setActive(false);
}

void Ctrl_GameTile::setData(const smap::SArchiveGameMapTile& t, const smap::SArchiveGameMap& p, engine::Vec2 orgin,
                            const std::vector<engine::Color>& colours) {
  // A reused node may still point to a box of the previous puzzle, so the link is dropped before
  // anything else.
  box = nullptr;
  tiledata = t;
  text = t.text;
  color = canvas::paletteColor(colours, t.color);
  if (engine::Node* node = go.get()) canvas::placeAt(*node, canvas::cellCentre(orgin, t.x + p.x, t.y + p.y));
  if (ImageIcon) ImageIcon->setColor(GValue::nullcolor);
  if (Textvalue) {
    Textvalue->setText(text <= 0 ? std::string() : std::to_string(text));
    Textvalue->setColor(color);
  }
}

// Stores a plain pointer without owning the box and copies its colour once, so the box needs its
// final colour before this call. Null uncovers the tile.
void Ctrl_GameTile::setBox(Ctrl_GameSelectBox* covering) {
  box = covering;
  if (ImageIcon) ImageIcon->setColor(covering ? covering->color : GValue::nullcolor);
}

}  // namespace hotfix
