/*
 * Keeps painted cells keyed (y, x) and stamps the map with a fresh revision when a cell or the
 * tint changes. Drawing code compares that stamp to tell whether a picture it kept still holds.
 */
#include "engine/gfx/Tilemap.h"

#include <algorithm>
#include <climits>

#include "engine/gfx/Grid.h"

namespace engine {

void Tilemap::setTile(int x, int y, std::shared_ptr<Tile> tile) {
  if (!tile) {
    if (cells_.erase({y, x}) != 0) changed();
    return;
  }
  Cell& cell = cells_[{y, x}];
  // Checked before the overwrite: repainting with the same tile still counts as a change if its
  // sprite or colour was altered since. A cell just made by operator[] holds a null tile, so it
  // never matches.
  const bool same = cell.tile == tile && cell.sprite == tile->sprite() && cell.color == tile->color();
  cell = Cell{tile, tile->sprite(), tile->color()};
  if (!same) changed();
}

void Tilemap::clearAllTiles() {
  if (cells_.empty()) return;
  cells_.clear();
  changed();
}

void Tilemap::setColor(Color c) {
  if (SceneChanges::assign(color_, c)) revision_ = nextRevision();
}

void Tilemap::changed() {
  revision_ = nextRevision();
  SceneChanges::mark();
}

std::uint64_t Tilemap::nextRevision() {
  // One counter serves every map, and the first value handed out is 1, which leaves 0 free to mean
  // no map.
  static std::uint64_t last = 0;
  return ++last;
}

bool Tilemap::hasTile(int x, int y) const { return cells_.count({y, x}) != 0; }

std::shared_ptr<Tile> Tilemap::getTile(int x, int y) const {
  auto it = cells_.find({y, x});
  return it == cells_.end() ? nullptr : it->second.tile;
}

CellBounds Tilemap::cellBounds() const {
  if (cells_.empty()) return {};
  int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
  for (const auto& [key, cell] : cells_) {
    y0 = std::min(y0, key.first);
    y1 = std::max(y1, key.first);
    x0 = std::min(x0, key.second);
    x1 = std::max(x1, key.second);
  }
  // Both ends are painted cells, hence the + 1: columns -2 to 3 give x = -2 and w = 6.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Vec2 Tilemap::cellSize() const {
  const Grid* g = Grid::of(node());
  return g ? g->cellSize() : Vec2{1, 1};
}

}  // namespace engine
