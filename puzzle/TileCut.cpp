// The shape table and the weighted shape draw.
#include "puzzle/TileCut.h"

#include <array>

#include "puzzle/SGameMap.h"
#include "puzzle/SRandom.h"

namespace smap {
namespace {

// Index = area. Every width x height pair of the area, strips first; strips weigh 1, 3 x 3
// weighs 4, the four non-strips of area 12 weigh 2, every other shape 3.
const std::array<std::vector<TileCut>, 17>& shapeTable() {
  // Built once, on the first call. Each entry is {width, height, weight}, and the two empty lists
  // at the front keep the index equal to the area.
  static const std::array<std::vector<TileCut>, 17> table = {{
      {},
      {},
      {{1, 2, 1}, {2, 1, 1}},
      {{1, 3, 1}, {3, 1, 1}},
      {{1, 4, 1}, {4, 1, 1}, {2, 2, 3}},
      {{1, 5, 1}, {5, 1, 1}},
      {{1, 6, 1}, {6, 1, 1}, {2, 3, 3}, {3, 2, 3}},
      {{1, 7, 1}, {7, 1, 1}},
      {{1, 8, 1}, {8, 1, 1}, {2, 4, 3}, {4, 2, 3}},
      {{1, 9, 1}, {9, 1, 1}, {3, 3, 4}},
      {{1, 10, 1}, {10, 1, 1}, {2, 5, 3}, {5, 2, 3}},
      {{1, 11, 1}, {11, 1, 1}},
      {{1, 12, 1}, {12, 1, 1}, {2, 6, 2}, {6, 2, 2}, {3, 4, 2}, {4, 3, 2}},
      {{1, 13, 1}, {13, 1, 1}},
      {{1, 14, 1}, {14, 1, 1}, {2, 7, 3}, {7, 2, 3}},
      {{1, 15, 1}, {15, 1, 1}, {3, 5, 3}, {5, 3, 3}},
      {{1, 16, 1}, {16, 1, 1}, {2, 8, 3}, {8, 2, 3}, {4, 4, 3}},
  }};
  return table;
}

// Even areas from 6 up drop by two and all others by one, so 13 goes to 12, then 10, while 4 goes
// to 3, 2 and finally 1, which ends the loop in getCutData.
int nextAreaDown(int a) { return (a % 2 != 0 || a < 5) ? a - 1 : a - 2; }

}  // namespace

const std::vector<TileCut>& TileCut::shapeList(int area) {
  static const std::vector<TileCut> none;
  // The array index below is unchecked, so a negative area or one above 16 has to be turned away
  // here.
  if (area < 2 || area > 16) return none;
  return shapeTable()[area];
}

TileCut TileCut::getCutData(const SGameTile& anchor, const SGameMap& map, int area) {
  int a = area > 16 ? 16 : (area < 3 ? 2 : area);
  while (a >= 2) {
    if (auto shape = cutArea(a, anchor, map)) return *shape;
    a = nextAreaDown(a);
  }
  return TileCut(1, 1, 1);
}

std::optional<TileCut> TileCut::cutArea(int area, const SGameTile& anchor, const SGameMap& map) {
  return cutlist(anchor, map, createList(area));
}

// The list is taken by value because the draw uses it up; the shared table stays intact.
std::optional<TileCut> TileCut::cutlist(const SGameTile& anchor, const SGameMap& map,
                                        std::vector<TileCut> list) {
  while (!list.empty()) {
    int total = 0;
    for (const TileCut& s : list) total += s.seed;
    int r = SRandom::range(0, total);
    size_t picked = 0;  // passing the end picks the first shape
    for (size_t i = 0; i < list.size(); ++i) {
      // Walks the weights until r falls inside one. For area 4 the weights are 1, 1, 3: r = 0
      // picks 1 x 4, r = 1 picks 4 x 1, and r = 2 to 4 picks 2 x 2.
      if (r < list[i].seed) {
        picked = i;
        break;
      }
      r -= list[i].seed;
    }
    const TileCut shape = list[picked];
    // Removed before the fit test, so a shape that fails is not drawn again, the next total covers
    // only what is left, and the loop must end.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(picked));
    if (cut(anchor, map, shape)) return shape;
  }
  return std::nullopt;
}

bool TileCut::cut(const SGameTile& anchor, const SGameMap& map, const TileCut& shape) {
  // Must precede the loops, which index the tiles directly. Only the right and top edges are
  // tested, since the shape grows from the anchor in those directions.
  if (anchor.x + shape.x > map.w || anchor.y + shape.y > map.h) return false;
  for (int y = anchor.y; y < anchor.y + shape.y; ++y) {
    for (int x = anchor.x; x < anchor.x + shape.x; ++x) {
      const SGameTile& t = map.tiles[y][x];
      if (t.use || t.color != anchor.color) return false;
    }
  }
  return true;
}

}  // namespace smap
