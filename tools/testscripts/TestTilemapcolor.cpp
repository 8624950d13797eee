/*
 * Paints a two-by-two block of cells, one colour per column, through the tilemap handle fetched
 * first, then logs the resulting bounds.
 */
#include "tools/testscripts/TestTilemapcolor.h"

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace hotfix {

std::string TestTilemapcolor::boundsText(const engine::CellBounds& b) {
  // The bounds used here are flat, so the third position and size are fixed text.
  return "Position: (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", 0), Size: (" + std::to_string(b.w) +
         ", " + std::to_string(b.h) + ", 1)";
}

void TestTilemapcolor::start() {
  tilemap = node()->getComponent<engine::Tilemap>();
  if (!tilemap) {
    engine::Log::error("TestTilemapcolor: node \"" + node()->name() + "\" has no tilemap");
    return;
  }
  if (tilemap->hasTile(2, 0)) {
    engine::Log::info("aaa");
    tilemap->clearTile(2, 0);
  }
  auto blue = engine::Tile::create(sprite, {0, 0, 1, 1});
  // Both cells of a column share one tile object.
  tilemap->setTile(0, 0, blue);
  tilemap->setTile(0, 1, blue);
  auto yellow = engine::Tile::create(sprite, kYellow);
  tilemap->setTile(1, 0, yellow);
  tilemap->setTile(1, 1, yellow);
  engine::Log::info(boundsText(tilemap->cellBounds()));
}

}  // namespace hotfix
