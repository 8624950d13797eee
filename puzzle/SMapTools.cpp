// The cell cut, the cell counts and the shrink of SMapTools (grouping: SMapToolsGrouping.cpp).
#include <algorithm>
#include <memory>

#include "puzzle/SMapTools.h"
#include "puzzle/SRandom.h"

namespace smap {
namespace {

// Tiles outside the picture count as not free, so scans built on this stop at the edge without a
// bounds test of their own.
bool isFree(const SMap& map, int x, int y) {
  const SMapTile* t = SMapTools::getTile(map, x, y);
  return t != nullptr && t->cell == 0;
}

bool rowIsFree(const SMap& map, int y, int x0, int width) {
  for (int x = x0; x < x0 + width; ++x) {
    if (!isFree(map, x, y)) return false;
  }
  return true;
}

bool columnIsFree(const SMap& map, int x, int y0, int height) {
  for (int y = y0; y < y0 + height; ++y) {
    if (!isFree(map, x, y)) return false;
  }
  return true;
}

int cellIdAt(const SMap& map, int x, int y) {
  const SMapTile* t = SMapTools::getTile(map, x, y);
  return t != nullptr ? t->cell : 0;  // outside the picture reads as no cell
}

// A cell can still add a point only while its flag is set, the point lies inside the
// picture and its tile is free: a taken tile never becomes free again, and a cell never
// grows over one, so a cell failing all of this stays closed.
bool canAddPoints(const SMap& map, const SCell& c) {
  return (c.xpoint && c.x + c.w != map.w && isFree(map, c.x + c.w, c.y)) ||
         (c.ypoint && c.y + c.h != map.h && isFree(map, c.x, c.y + c.h));
}

}  // namespace

SMap SMapTools::CreateMap(const SMapTextureData& data, int mincell, int maxcell, int maxw,
                          int maxh, int mincount) {
  SMap map;
  map.w = data.w;
  map.h = data.h;
  map.colors = data.colors;
  map.tiles.resize(map.h);
  for (int y = 0; y < map.h; ++y) {
    map.tiles[y].resize(map.w);
    for (int x = 0; x < map.w; ++x) {
      SMapTile& t = map.tiles[y][x];
      t.x = x;
      t.y = y;
      const bool known = y < static_cast<int>(data.colorids.size()) &&
                         x < static_cast<int>(data.colorids[y].size());
      t.color = known ? data.colorids[y][x] : 0;
    }
  }
  // The order matters: the shrink uses the counts to skip empty and full cells, grouping needs the
  // counts and the shrunk boxes, and mergegroup works on the groups that grouping left without
  // `perfect`.
  cutcell(map, mincell, maxcell);
  statisticalCellCount(map);
  setNativeSize(map);
  grouping(map, maxw, maxh, mincount);
  mergegroup(map, maxw, maxh, mincount);
  return map;
}

// Each pass takes one corner point from the list, makes it a cell, lets a neighbour absorb it or
// drops it, then collects new points; the cut ends when none is left. In an empty picture the
// first point is not free, so no cell results.
void SMapTools::cutcell(SMap& map, int mincell, int maxcell) {
  std::vector<Point> points{Point(0, 0)};
  std::vector<SCell*> open;  // recorded cells that may still add a point, in list order
  int counter = 1;
  while (!points.empty()) {
    const int k = SRandom::range(0, static_cast<int>(points.size()));
    // A source may return any int: an index outside the list, say 5 for a list of 3, picks point
    // 0.
    const size_t at = k >= 0 && k < static_cast<int>(points.size()) ? static_cast<size_t>(k) : 0;
    const Point p = points[at];
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));

    auto cell = std::make_unique<SCell>(p.x, p.y, counter);
    // The upper end is exclusive, hence the + 1: limits 3 and 5 draw 3, 4 or 5. Both lengths are
    // drawn even if the tile is already taken.
    const int a = SRandom::range(mincell, maxcell + 1);
    const int b = SRandom::range(mincell, maxcell + 1);
    cell->w = filtersize(map, 1, p.x, p.y, a);
    cell->h = filtersize(map, 2, p.x, p.y, b);
    if (cell->h < 2 || cell->w < 2) {
      mergecell(map, *cell);
    } else {
      recordcell(map, *cell);
      // Stored before the move empties `cell`. The pointer stays valid as map.cells grows, since
      // only the unique_ptrs move.
      open.push_back(cell.get());
      map.cells.push_back(std::move(cell));
    }

    // Open cells are asked again after each pass, because the new cell may have filled the tile an
    // older one was waiting for. Their order fixes the order of `points`, and so what a given draw
    // picks.
    for (SCell* c : open) {
      addpointx(map, *c, points);
      addpointy(map, *c, points);
    }
    std::erase_if(open, [&](SCell* c) { return !canAddPoints(map, *c); });
    // Rejected cells use up an id too, so ids are unique but can have gaps; 0 means a free tile.
    ++counter;
  }
}

// With value 3, a free run of 2 gives 2, a run of 4 gives 4 and a run of 5 gives 3. Taking the run
// of 4 whole avoids leaving a strip one tile wide.
int SMapTools::filtersize(const SMap& map, int type, int x, int y, int value) {
  const int dx = type == 1 ? 1 : 0;
  const int dy = type == 1 ? 0 : 1;
  auto freeAt = [&](int i) { return isFree(map, x + dx * i, y + dy * i); };
  int i = 0;
  while (i < value && freeAt(i)) ++i;
  if (!freeAt(i)) return i;
  return freeAt(i + 1) ? i : i + 1;
}

void SMapTools::recordcell(SMap& map, const SCell& cell) {
  for (int y = cell.y; y < cell.y + cell.h; ++y) {
    for (int x = cell.x; x < cell.x + cell.w; ++x) {
      if (SMapTile* t = getTile(map, x, y)) t->cell = cell.id;
    }
  }
}

void SMapTools::mergecell(SMap& map, const SCell& cell) {
  if (cell.w == 0 || cell.h == 0) return;
  const int left = cellIdAt(map, cell.x - 1, cell.y);
  const int leftDown = cellIdAt(map, cell.x - 1, cell.y - 1);
  const int down = cellIdAt(map, cell.x, cell.y - 1);
  // One cell, or the picture's edge (0 for both), lies left of and diagonally below the corner, so
  // its border runs straight on and the cell below can rise along it. Otherwise the cell on the
  // left may widen over the cell below.
  if (left == leftDown) {
    SCell* below = getCell(map, down);
    if (below != nullptr && rowIsFree(map, below->y + below->h, below->x, below->w)) {
      below->h += 1;
      recordcell(map, *below);
    }
  } else if (leftDown == down) {
    SCell* beside = getCell(map, left);
    if (beside != nullptr && columnIsFree(map, beside->x + beside->w, beside->y, beside->h)) {
      beside->w += 1;
      recordcell(map, *beside);
    }
  }
}

// The point is the tile right of the cell's lower right corner. On the bottom row it is added
// untested, and cutcell drops it if taken; higher up the tile beneath must be filled first.
// Clearing the flag limits the cell to one such point.
void SMapTools::addpointx(const SMap& map, SCell& cell, std::vector<Point>& points) {
  if (!cell.xpoint) return;
  const int r = cell.x + cell.w;
  if (r == map.w) return;
  if (cell.y == 0) {
    points.emplace_back(r, 0);
    cell.xpoint = false;
  } else if (!isFree(map, r, cell.y - 1) && getTile(map, r, cell.y - 1) != nullptr &&
             isFree(map, r, cell.y)) {
    points.emplace_back(r, cell.y);
    cell.xpoint = false;
  }
}

void SMapTools::addpointy(const SMap& map, SCell& cell, std::vector<Point>& points) {
  if (!cell.ypoint) return;
  const int t = cell.y + cell.h;
  if (t == map.h) return;
  if (cell.x == 0) {
    points.emplace_back(0, t);
    cell.ypoint = false;
  } else if (!isFree(map, cell.x - 1, t) && getTile(map, cell.x - 1, t) != nullptr &&
             isFree(map, cell.x, t)) {
    points.emplace_back(cell.x, t);
    cell.ypoint = false;
  }
}

void SMapTools::statisticalCellCount(SMap& map) {
  for (auto& cell : map.cells) {
    int count = 0;
    for (int y = cell->y; y < cell->y + cell->h; ++y) {
      for (int x = cell->x; x < cell->x + cell->w; ++x) {
        const SMapTile* t = getTile(map, x, y);
        if (t != nullptr && t->color > 0) ++count;
      }
    }
    cell->count = count;
  }
}

// A cell over x 4 to 8 with colour only in 5 to 7 becomes x = 5, w = 3. Blank tiles inside the new
// box remain, so count can still be below w * h. Tiles keep their cell id, even those now outside
// the box.
void SMapTools::setNativeSize(SMap& map) {
  for (auto& cell : map.cells) {
    if (cell->count == 0 || cell->count == cell->w * cell->h) continue;
    int minx = cell->x + cell->w, miny = cell->y + cell->h, maxx = -1, maxy = -1;
    for (int y = cell->y; y < cell->y + cell->h; ++y) {
      for (int x = cell->x; x < cell->x + cell->w; ++x) {
        const SMapTile* t = getTile(map, x, y);
        if (t == nullptr || t->color <= 0) continue;
        minx = std::min(minx, x);
        maxx = std::max(maxx, x);
        miny = std::min(miny, y);
        maxy = std::max(maxy, y);
      }
    }
    cell->x = minx;
    cell->y = miny;
    cell->w = maxx - minx + 1;
    cell->h = maxy - miny + 1;
  }
}

SMapTile* SMapTools::getTile(SMap& map, int x, int y) {
  if (x < 0 || y < 0 || x >= map.w || y >= map.h) return nullptr;
  return &map.tiles[y][x];
}

const SMapTile* SMapTools::getTile(const SMap& map, int x, int y) {
  if (x < 0 || y < 0 || x >= map.w || y >= map.h) return nullptr;
  return &map.tiles[y][x];
}

SCell* SMapTools::getCell(SMap& map, int id) {
  for (auto& c : map.cells) {
    if (c->id == id) return c.get();
  }
  return nullptr;
}

SMapGameElement* SMapTools::getelement(SMap& map, int id) {
  for (auto& e : map.elements) {
    if (e->id == id) return e.get();
  }
  return nullptr;
}

}  // namespace smap
