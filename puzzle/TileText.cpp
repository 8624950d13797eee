// Candidate placements of a puzzle rectangle.
#include "puzzle/TileText.h"

#include <algorithm>

#include "puzzle/SGameMap.h"
#include "puzzle/TileCut.h"

namespace smap {

std::vector<TileText> TileText::getTileTextList(const SGameTileGroup& group, const SGameMap& map) {
  std::vector<TileText> list;
  appendTileTextList(group, map, list);
  return list;
}

void TileText::appendTileTextList(const SGameTileGroup& group, const SGameMap& map,
                                  std::vector<TileText>& out) {
  const int n = std::min(static_cast<int>(group.tiles.size()), 16);
  if (n <= 0) return;
  const SGameTile* t = group.getIndexGameTile();
  if (t == nullptr) return;
  // The shape list for area 1 is empty, so the single placement is built here, without the fit
  // test.
  if (n == 1) {
    out.emplace_back(t->x, t->y, t->x + 1, t->y + 1);
    return;
  }
  for (const TileCut& shape : TileCut::shapeList(n)) {
    const int W = shape.x, H = shape.y;
    for (int i = 1; i <= H; ++i) {
      for (int j = 1; j <= W; ++j) {
        // With the number at (5, 5) and a 2 x 3 shape, i = 1, j = 1 gives columns 4 to 5 and rows
        // 3 to 5; the last, i = 3, j = 2, starts at (5, 5) itself.
        TileText c(t->x - W + j, t->y - H + i, t->x + j, t->y + i);
        if (cut(*t, map, c)) out.push_back(c.clone());
      }
    }
  }
}

bool TileText::cut(const SGameTile& t, const SGameMap& map, const TileText& c) {
  if (c.sx < 0 || c.sy < 0 || c.ex > map.w || c.ey > map.h) return false;
  for (int y = c.sy; y < c.ey; ++y) {
    for (int x = c.sx; x < c.ex; ++x) {
      const SGameTile& tile = map.tiles[y][x];
      // Compared by address, so `t` must be the map's own tile: a copy would not match, and the
      // rectangle's own number would then reject the placement.
      if (&tile == &t) continue;
      if (tile.color == 0 || tile.usetext > 0 || tile.text > 0) return false;
    }
  }
  return true;
}

}  // namespace smap
