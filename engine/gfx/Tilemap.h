#pragma once
// Painted cells on a grid: each cell (x, y) holds a tile's sprite and colour, copied when it is
// painted. The cell covers [x, x + 1) x [y, y + 1) times the cell size of the governing Grid (on
// this node or an ancestor; one unit without one) in this node's local space, and its sprite is
// stretched over the whole cell. Drawing is the TilemapRenderer's job, on the same node.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/gfx/Tile.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

// A rectangle of whole cells: lower-left cell (x, y), w x h cells.
struct CellBounds {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const CellBounds&) const = default;
};

class Tilemap : public ComponentOf<Tilemap> {
 public:
  static constexpr std::string_view TypeName = "Tilemap";

  struct Cell {
    std::shared_ptr<Tile> tile;      // the tile it was painted with
    std::shared_ptr<Sprite> sprite;  // copied from the tile at painting
    Color color;
  };

  // Paints a cell with a tile (null clears it).
  void setTile(int x, int y, std::shared_ptr<Tile> tile);
  bool hasTile(int x, int y) const;
  // The tile a cell was painted with, or null.
  std::shared_ptr<Tile> getTile(int x, int y) const;
  void clearTile(int x, int y) { setTile(x, y, nullptr); }
  void clearAllTiles();
  std::size_t tileCount() const { return cells_.size(); }

  // The smallest rectangle of cells holding every painted cell; all zero when none is painted.
  CellBounds cellBounds() const;

  // Tint of the whole map, multiplied with each cell's colour.
  Color color() const { return color_; }
  void setColor(Color c);

  // Changes with every change of a cell or of the tint, and differs from every other map's: two
  // readings of one value are the same picture.
  std::uint64_t revision() const { return revision_; }

  // The cell size of the governing grid (1 x 1 without one).
  Vec2 cellSize() const;
  // Painted cells in row order (bottom row first, left to right).
  const std::map<std::pair<int, int>, Cell>& cells() const { return cells_; }

 private:
  void changed();
  static std::uint64_t nextRevision();

  std::map<std::pair<int, int>, Cell> cells_;  // key (y, x): row order
  Color color_ = Color::white();
  std::uint64_t revision_ = nextRevision();
};

}  // namespace engine
