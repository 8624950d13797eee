/*
 * Keeps a pool of tile nodes in step with the current puzzle and notes in each node which box
 * covers it. drawtile grows the pool and places the nodes; changebox and setdrawbox then write the
 * node-to-box links that iscomplete reads. Hidden nodes stay in the pool, so cell lookups and the
 * completeness test have to skip them.
 */
#include "game/board/Scene_Tile.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/util/Random.h"
#include "game/board/Scene_Box.h"

namespace hotfix {

Scene_Tile::Scene_Tile(engine::Node* parent) : transform(parent) {}

void Scene_Tile::drawtile(const smap::SArchiveGameMap& puzzle, const std::vector<engine::Color>& palette) {
  const std::size_t count = puzzle.tiles.size();
  while (tilelist.size() < count) {
    auto node = std::make_unique<SceneTileNode>();
    node->init(transform.get());
    tilelist.push_back(std::move(node));
  }
  // A puzzle of 40 tiles after one of 60 leaves nodes 40 to 59 hidden but kept for reuse.
  for (std::size_t i = 0; i < tilelist.size(); ++i) tilelist[i]->show(i < count);
  bool reported = false;
  for (std::size_t i = 0; i < count; ++i) {
    const smap::SArchiveGameMapTile& tile = puzzle.tiles[i];
    engine::Color c = engine::Color::white();
    if (tile.color >= 0 && static_cast<std::size_t>(tile.color) < palette.size()) {
      c = palette[tile.color];
    } else if (!reported) {
      engine::Log::error("board: puzzle of region " + std::to_string(puzzle.id) + " names palette colour " +
                         std::to_string(tile.color) + " of " + std::to_string(palette.size()) + "; shown white");
      reported = true;
    }
    SceneTileNode& node = *tilelist[i];
    // Tile cells are relative to the puzzle's corner: corner 10 and tile 3 give board column 13.
    node.setPosition(puzzle.x + tile.x, puzzle.y + tile.y);
    node.setData(tile, c);
    node.showani(engine::Random::range(0.0f, 0.5f));
  }
}

void Scene_Tile::clear() {
  for (auto& node : tilelist) {
    node->show(false);
    node->clear();
  }
}

void Scene_Tile::erasuretile() {
  for (auto& node : tilelist) {
    if (!node->isshow) continue;
    node->clear();
    node->hadeani(engine::Random::range(0.0f, 0.5f));
  }
}

SceneTileNode* Scene_Tile::getGameTile(int x, int y) const {
  for (const auto& node : tilelist)
    if (node->isshow && node->x == x && node->y == y) return node.get();
  return nullptr;
}

bool Scene_Tile::iscomplete() const {
  for (const auto& node : tilelist)
    if (node->isshow && !node->box) return false;
  return true;
}

void Scene_Tile::changebox(Scene_Box& box) {
  box.endDraw();
  // Only links to this box are dropped here, before the new span is claimed. The rectangle is
  // half-open: sx 2 and ex 4 span columns 2 and 3.
  for (auto& node : tilelist) {
    if (node->box != &box) continue;
    if (node->x < box.sx || node->y < box.sy || node->x >= box.ex || node->y >= box.ey) node->setBox(nullptr);
  }
  for (int y = box.sy; y < box.ey; ++y)
    for (int x = box.sx; x < box.ex; ++x)
      if (SceneTileNode* node = getGameTile(x, y)) node->setBox(&box);
}

void Scene_Tile::setdrawbox(Scene_Box& box, bool candraw) {
  box.endDraw();
  // Without candraw, each shown tile in the rectangle loses its link, whichever box it named;
  // tiles outside are left alone.
  for (int y = box.sy; y < box.ey; ++y)
    for (int x = box.sx; x < box.ex; ++x)
      if (SceneTileNode* node = getGameTile(x, y)) node->setBox(candraw ? &box : nullptr);
}

void Scene_Tile::removeallbox() {
  for (auto& node : tilelist) node->setBox(nullptr);
}

}  // namespace hotfix
