// The cut into rectangles, the single-tile clean-up and the number placement.
#include "puzzle/SGameMapTools.h"

#include <algorithm>

#include "puzzle/SRandom.h"
#include "puzzle/TileCut.h"
#include "puzzle/TileTextAnswer.h"

namespace smap {
namespace {

// Builds one region's tile grid, cuts it into single-colour rectangles and searches for number
// positions that pass the fill check. CreateGameMap makes the grid once, and Generate can then run
// on it repeatedly. Each run cuts through MapCutter, places the numbers, and alternates verify and
// adjust until the check passes or the moves run out. The rectangles point at tiles inside the
// grid, so its rows must not be resized after creation.
constexpr int kMaxNumberMoves = 101;

// One call of CutMap: the rectangles made so far and what the area draw needs.
class MapCutter {
 public:
  MapCutter(SGameMap& map, int mincount, int maxcount, int maxvalue)
      : map_(map), maxvalue_(maxvalue) {
    // Drawn once per cut. It is a target that steers the areas, not a limit: cutting goes on until
    // no coloured tile is free.
    count_ = SRandom::range(mincount, maxcount);
  }

  void run() {
    for (auto& row : map_.tiles) {
      for (SGameTile& t : row) {
        if (t.color >= 1) ++nodecount_;
        // Resets the marks of an earlier attempt on the same grid and keeps uncoloured tiles from
        // becoming anchors. The coloured tiles must all be counted before the first cut, because
        // getCount divides that total.
        t.use = t.color == 0;
      }
    }
    for (auto& row : map_.tiles) {
      for (SGameTile& t : row) {
        if (!t.use) cut(t);
      }
    }
    // Waits until the cut is finished, since a strip that can take a single tile may have been cut
    // after it.
    cleanUpSingles();
    map_.groups = std::move(groups_);
  }

 private:
  void cut(SGameTile& anchor) {
    const TileCut shape = TileCut::getCutData(anchor, map_, getCount());
    SGameTileGroup g;
    g.w = shape.x;
    g.h = shape.y;
    // Fills g.tiles from the bottom row, left to right, so a strip's front and back are its two
    // ends, which adjoin relies on.
    for (int y = anchor.y; y < anchor.y + shape.y; ++y) {
      for (int x = anchor.x; x < anchor.x + shape.x; ++x) {
        SGameTile& t = map_.tiles[y][x];
        t.use = true;
        g.tiles.push_back(&t);
      }
    }
    nodecount_ -= static_cast<int>(g.tiles.size());
    groups_.push_back(std::move(g));
  }

  // The area of the next rectangle: below twice the average area the rectangles still
  // wanted would need, and below maxvalue.
  int getCount() {
    int bound = maxvalue_;
    // Signed arithmetic, because there can be more rectangles than count_ and an unsigned
    // difference would wrap. From then on only maxvalue_ bounds the area.
    const long long wanted = static_cast<long long>(count_) - static_cast<long long>(groups_.size());
    if (wanted >= 1) {
      // With 24 tiles free and 4 rectangles wanted, q is 12, which becomes the bound unless
      // maxvalue_ is smaller.
      const float q = static_cast<float>(nodecount_ + nodecount_) / static_cast<float>(wanted);
      bound = std::min(bound, static_cast<int>(q));
    }
    int area = SRandom::range(2, bound);
    // A prime area fills exactly only a one-tile-wide strip. About half of the 5s and 7s become 4
    // or 6, and about four in five of the 11s and 13s become 10 or 12.
    if (area == 5 || area == 7) {
      if (SRandom::range(0, 100) > 50) area -= 1;
    } else if (area == 11 || area == 13) {
      if (SRandom::range(0, 100) > 20) area -= 1;
    }
    return area;
  }

  // A one-tile rectangle joins a same-coloured strip that it lengthens at one end; going
  // from the last rectangle to the first.
  void cleanUpSingles() {
    // Going backwards, an erase shifts only rectangles already visited, so the indices still to
    // come stay right.
    for (size_t i = groups_.size(); i-- > 0;) {
      if (groups_[i].tiles.size() == 1 && mergeGroup(i)) {
        groups_.erase(groups_.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }

  bool mergeGroup(size_t single) {
    SGameTile* t = groups_[single].tiles.front();
    for (size_t i = 0; i < groups_.size(); ++i) {
      if (i == single) continue;
      SGameTileGroup& g = groups_[i];
      // Comparing one tile is enough because a rectangle has a single colour. Another single has w
      // and h of 1, so it can be joined along either axis.
      if (g.tiles.front()->color != t->color) continue;
      if (g.h == 1 && adjoinGroupLeftright(g, t)) return true;
      if (g.w == 1 && adjoinGroupTopbotton(g, t)) return true;
    }
    return false;
  }

  static bool adjoinGroupLeftright(SGameTileGroup& g, SGameTile* t) {
    return adjoin(g, t, &SGameTile::right, &SGameTile::left, &SGameTileGroup::w);
  }

  static bool adjoinGroupTopbotton(SGameTileGroup& g, SGameTile* t) {
    return adjoin(g, t, &SGameTile::top, &SGameTile::bottom, &SGameTileGroup::h);
  }

  // Lengthens a strip by t when t lies past its last tile (`after`) or before its first.
  static bool adjoin(SGameTileGroup& g, SGameTile* t, SGameTile* SGameTile::*after,
                     SGameTile* SGameTile::*before, int SGameTileGroup::*length) {
    // For a row strip over x 2 to 4, a single at x 5 is the right neighbour of the back tile: it
    // is appended and w goes from 3 to 4. One at x 1 goes in at the front, which keeps the line
    // order. A null neighbour at the grid's edge never equals t.
    if (g.tiles.back()->*after == t) {
      g.tiles.push_back(t);
    } else if (g.tiles.front()->*before == t) {
      g.tiles.insert(g.tiles.begin(), t);
    } else {
      return false;
    }
    g.*length += 1;
    return true;
  }

  SGameMap& map_;
  int maxvalue_;
  int count_ = 0;
  int nodecount_ = 0;
  std::vector<SGameTileGroup> groups_;
};

}  // namespace

SGameMap SGameMapTools::CreateGameMap(const SArchiveMapGroup& group) {
  SGameMap map;
  map.id = group.id;
  map.x = group.x;
  map.y = group.y;
  map.w = std::max(group.w, 0);
  map.h = std::max(group.h, 0);
  // The product is taken in 64 bits, so huge sides cannot overflow int and slip under the limit.
  if (static_cast<long long>(map.w) * map.h > kMaxGameMapTiles) {
    map.w = 0;
    map.h = 0;
  }
  map.tiles.resize(map.h);
  for (int y = 0; y < map.h; ++y) {
    map.tiles[y].resize(map.w);
    for (int x = 0; x < map.w; ++x) {
      map.tiles[y][x].x = x;
      map.tiles[y][x].y = y;
    }
  }
  for (const SArchiveMapTile& r : group.tiles) {
    if (r.x < 0 || r.y < 0 || r.x >= map.w || r.y >= map.h || r.color < 1) continue;
    map.tiles[r.y][r.x].color = r.color;
  }
  // Links are set only after every row has its final size, as resizing would leave them dangling.
  // Moving the map keeps the row buffers, so they survive the return.
  for (int y = 0; y < map.h; ++y) {
    for (int x = 0; x < map.w; ++x) {
      SGameTile& t = map.tiles[y][x];
      if (x > 0) t.left = &map.tiles[y][x - 1];
      if (x < map.w - 1) t.right = &map.tiles[y][x + 1];
      if (y > 0) t.bottom = &map.tiles[y - 1][x];
      if (y < map.h - 1) t.top = &map.tiles[y + 1][x];
    }
  }
  return map;
}

// On false the map keeps its last cut and numbers. A further call starts afresh, because the cut
// and the numbering are both redone.
bool SGameMapTools::Generate(SGameMap& map, int mincount, int maxcount, int maxvalue) {
  CutMap(map, mincount, maxcount, maxvalue);
  FillingMap(map);
  TileTextAnswer answer;
  answer.verify(map);
  for (int move = 0; move < kMaxNumberMoves && !answer.isok; ++move) {
    answer.adjust();
    answer.verify(map);
  }
  return answer.isok;
}

void SGameMapTools::CutMap(SGameMap& map, int mincount, int maxcount, int maxvalue) {
  MapCutter(map, mincount, maxcount, maxvalue).run();
}

void SGameMapTools::FillingMap(SGameMap& map) {
  for (auto& row : map.tiles) {
    for (SGameTile& t : row) t.text = 0;
  }
  // All rectangles draw their start position before any number is written. filltext then steps on
  // by one: in a rectangle of 4 tiles, a drawn index of 2 puts the number 4 on tile 3, and 3 wraps
  // to tile 0.
  for (size_t i = 0; i < map.groups.size(); ++i) map.groups[i].formattext(static_cast<int>(i) + 1);
  for (SGameTileGroup& g : map.groups) g.filltext();
}

}  // namespace smap
