// The cell cut: scripted draws, the lengths of filtersize, the corner absorption of
// mergecell, the counts and the shrink, and the partition of seeded pictures.
#include "puzzle/SMapTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle/SMapTextureDataTools.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::ScriptedRandom;
using smap_test::SeededRandom;
using smap_test::UseRandom;

// An empty map of w x h tiles of palette id 1 (or as given, top row first).
SMap blankMap(int w, int h, const std::vector<std::string>& rows = {}) {
  SMap map;
  map.w = w;
  map.h = h;
  map.tiles.resize(h);
  for (int y = 0; y < h; ++y) {
    map.tiles[y].resize(w);
    for (int x = 0; x < w; ++x) {
      map.tiles[y][x].x = x;
      map.tiles[y][x].y = y;
      map.tiles[y][x].color = rows.empty() ? 1 : (rows[h - 1 - y][x] == '.' ? 0 : 1);
    }
  }
  return map;
}

SCell& addCell(SMap& map, int id, int x, int y, int w, int h) {
  auto c = std::make_unique<SCell>(x, y, id);
  c->w = w;
  c->h = h;
  SMapTools::recordcell(map, *c);
  map.cells.push_back(std::move(c));
  return *map.cells.back();
}

struct Rect {
  int id, x, y, w, h;
  bool operator==(const Rect&) const = default;
};

std::vector<Rect> rects(const SMap& map) {
  std::vector<Rect> out;
  for (const auto& c : map.cells) out.push_back({c->id, c->x, c->y, c->w, c->h});
  return out;
}

TEST(SMapTools, CutFollowsTheScriptedDraws) {
  struct Case {
    const char* name;
    int w, h, mincell, maxcell;
    std::vector<int> script;  // per iteration: point, width length, height length
    std::vector<Rect> cells;
  };
  const Case cases[] = {
      {"a 2 x 2 picture is one cell", 2, 2, 2, 2, {0, 2, 2}, {{1, 0, 0, 2, 2}}},
      {"a drawn width of 4 takes all 5 columns", 5, 2, 2, 4, {0, 4, 2}, {{1, 0, 0, 5, 2}}},
      {"a drawn width of 3 takes 3 and leaves 2", 5, 2, 2, 4, {0, 3, 2, 0, 2, 2}, {{1, 0, 0, 3, 2}, {2, 3, 0, 2, 2}}},
      // Points after the first cell: (2, 0) then (0, 2). The cells of (0, 2) and then (2, 0)
      // both add (2, 2); the second copy is drawn after it was covered, and its cell of
      // width 0 is rejected (its draws are made all the same).
      {"a point covered meanwhile is rejected", 4, 4, 2, 2, {0, 2, 2, 1, 2, 2, 0, 2, 2, 0, 2, 2, 0, 2, 2},
       {{1, 0, 0, 2, 2}, {2, 0, 2, 2, 2}, {3, 2, 0, 2, 2}, {4, 2, 2, 2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SMap map = blankMap(c.w, c.h);
    auto script = std::make_shared<ScriptedRandom>(c.script);
    {
      UseRandom use(script);
      SMapTools::cutcell(map, c.mincell, c.maxcell);
    }
    EXPECT_EQ(rects(map), c.cells);
    EXPECT_EQ(script->left(), 0u);
    EXPECT_EQ(script->overrun, 0);
    // Every iteration draws the point, then two lengths from [mincell, maxcell + 1).
    ASSERT_EQ(script->draws.size() % 3, 0u);
    for (size_t i = 0; i < script->draws.size(); i += 3) {
      EXPECT_EQ(script->draws[i].min, 0);
      EXPECT_EQ(script->draws[i + 1].min, c.mincell);
      EXPECT_EQ(script->draws[i + 1].max, c.maxcell + 1);
      EXPECT_EQ(script->draws[i + 2].max, c.maxcell + 1);
    }
  }
}

TEST(SMapTools, FiltersizeTakesARunOfValuePlusOneWhole) {
  struct Case {
    const char* name;
    std::vector<std::string> taken;  // '#' taken, '-' free, top row first
    int type, x, y, value, expected;
  };
  const Case cases[] = {
      {"room to spare", {"------"}, 1, 0, 0, 3, 3},
      {"exactly value + 1 to the edge", {"-----"}, 1, 0, 0, 4, 5},
      {"value reaching the edge", {"-----"}, 1, 0, 0, 5, 5},
      {"value + 1 before a taken tile", {"---#-"}, 1, 0, 0, 2, 3},
      {"a shorter run", {"-#---"}, 1, 0, 0, 4, 1},
      {"the corner itself taken", {"#----"}, 1, 0, 0, 3, 0},
      {"upward along the left column", {"-", "-", "-", "-"}, 2, 0, 0, 3, 4},
      {"upward, stopped by a taken tile", {"#", "-", "-", "-"}, 2, 0, 0, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int h = static_cast<int>(c.taken.size()), w = static_cast<int>(c.taken[0].size());
    SMap map = blankMap(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) map.tiles[y][x].cell = c.taken[h - 1 - y][x] == '#' ? 99 : 0;
    }
    EXPECT_EQ(SMapTools::filtersize(map, c.type, c.x, c.y, c.value), c.expected);
  }
}

TEST(SMapTools, MergecellLetsANeighbourAbsorbTheCorner) {
  // 4 x 4: cell 7 is the left column pair (0,0)-(1,2); cell 5 is (2,0)-(3,1).
  struct Case {
    const char* name;
    int rx, ry, rw, rh;  // the rejected cell
    bool spoil;          // a taken tile where the growth would go
    Rect left, below;    // expected afterwards
  };
  const Case cases[] = {
      {"left and lower-left alike: the cell below grows a row", 2, 2, 1, 2, false, {7, 0, 0, 2, 3}, {5, 2, 0, 2, 3}},
      {"a growth over a taken tile is not made", 2, 2, 1, 2, true, {7, 0, 0, 2, 3}, {5, 2, 0, 2, 2}},
      {"a corner covered meanwhile (width 0) changes nothing", 2, 2, 0, 2, false, {7, 0, 0, 2, 3}, {5, 2, 0, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SMap map = blankMap(4, 4);
    addCell(map, 7, 0, 0, 2, 3);
    addCell(map, 5, 2, 0, 2, 2);
    if (c.spoil) map.tiles[2][3].cell = 9;
    SCell rejected(c.rx, c.ry, 8);
    rejected.w = c.rw;
    rejected.h = c.rh;
    SMapTools::mergecell(map, rejected);
    EXPECT_EQ(rects(map), (std::vector<Rect>{c.left, c.below}));
    if (!c.spoil && c.rw > 0) {
      EXPECT_EQ(map.tiles[2][2].cell, 5);
      EXPECT_EQ(map.tiles[2][3].cell, 5);
    }
  }
  // Lower-left and below alike: the cell on the left grows a column.
  SMap map = blankMap(4, 4);
  addCell(map, 3, 0, 0, 4, 1);  // the row below, under both
  addCell(map, 4, 0, 1, 2, 2);  // on the left
  SCell rejected(2, 1, 6);
  rejected.w = 1;
  rejected.h = 1;
  SMapTools::mergecell(map, rejected);
  EXPECT_EQ(rects(map), (std::vector<Rect>{{3, 0, 0, 4, 1}, {4, 0, 1, 3, 2}}));
}

TEST(SMapTools, CountsAndShrinksCells) {
  SMap map = blankMap(6, 3, {"..#...", ".....#", "###..."});
  addCell(map, 1, 0, 0, 3, 3);  // three bottom tiles and one on top: shrinks to its box
  addCell(map, 2, 3, 0, 3, 2);  // one coloured tile: shrinks to it
  addCell(map, 3, 3, 2, 3, 1);  // none: keeps its rectangle
  SMapTools::statisticalCellCount(map);
  SMapTools::setNativeSize(map);
  EXPECT_EQ(map.cells[0]->count, 4);
  EXPECT_EQ(map.cells[1]->count, 1);
  EXPECT_EQ(map.cells[2]->count, 0);
  EXPECT_EQ(rects(map), (std::vector<Rect>{{1, 0, 0, 3, 3}, {2, 5, 1, 1, 1}, {3, 3, 2, 3, 1}}));
  SMap full = blankMap(2, 2);
  addCell(full, 1, 0, 0, 2, 2);
  SMapTools::statisticalCellCount(full);
  SMapTools::setNativeSize(full);
  EXPECT_EQ(rects(full), (std::vector<Rect>{{1, 0, 0, 2, 2}}));
}

TEST(SMapTools, SeededCutsPartitionThePicture) {
  SeededRandom sizes(3);
  int rejections = 0;
  for (int i = 0; i < 300; ++i) {
    const int w = sizes.range(2, 41), h = sizes.range(2, 41);
    const int mincell = sizes.range(2, 5), maxcell = mincell + sizes.range(0, 8);
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " cells " + std::to_string(mincell) + ".." +
                 std::to_string(maxcell) + " round " + std::to_string(i));
    SMap map = blankMap(w, h);
    auto source = std::make_shared<ScriptedRandom>(std::vector<int>{});
    auto seeded = std::make_shared<SeededRandom>(static_cast<std::uint64_t>(i));
    {
      // Draws come from the seeded source; the scripted one only records them.
      struct Both : SRandomSource {
        std::shared_ptr<SeededRandom> s;
        int calls = 0;
        int range(int a, int b) override { ++calls; return s->range(a, b); }
        float range(float a, float b) override { return s->range(a, b); }
      };
      auto both = std::make_shared<Both>();
      both->s = seeded;
      UseRandom use(both);
      SMapTools::cutcell(map, mincell, maxcell);
      const int iterations = both->calls / 3;
      rejections += iterations - static_cast<int>(map.cells.size());
      ASSERT_EQ(both->calls % 3, 0);
      ASSERT_FALSE(map.cells.empty());
      EXPECT_LE(map.cells.back()->id, iterations);
    }
    std::vector<int> owner(static_cast<size_t>(w) * h, 0);
    int previousId = 0;
    for (const auto& c : map.cells) {
      EXPECT_GT(c->id, previousId);
      previousId = c->id;
      EXPECT_GE(c->w, 2);
      EXPECT_GE(c->h, 2);
      EXPECT_LE(c->w, maxcell + 1);
      EXPECT_LE(c->h, maxcell + 1);
      for (int y = c->y; y < c->y + c->h; ++y) {
        for (int x = c->x; x < c->x + c->w; ++x) {
          ASSERT_EQ(owner[static_cast<size_t>(y) * w + x], 0) << "overlap at " << x << ", " << y;
          owner[static_cast<size_t>(y) * w + x] = c->id;
          EXPECT_EQ(map.tiles[y][x].cell, c->id);
        }
      }
    }
    for (int v : owner) ASSERT_NE(v, 0) << "a tile outside every cell";
  }
  // Rejected corners happen, and their ids are skipped.
  EXPECT_GT(rejections, 0);
}

TEST(SMapTools, CutsBelowTheCellLimitsStayInsideAndApart) {
  // Lengths of 0 or 1, or a maximum below the minimum: some corners find no neighbour to
  // take them (those tiles stay outside every cell), but no cell leaves the picture or
  // covers another.
  SeededRandom rng(41);
  for (int i = 0; i < 200; ++i) {
    const int w = rng.range(1, 21), h = rng.range(1, 21);
    const int mincell = rng.range(-1, 3), maxcell = rng.range(-1, 5);
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + " cells " + std::to_string(mincell) + ".." +
                 std::to_string(maxcell));
    SMap map = blankMap(w, h);
    UseRandom use(std::make_shared<SeededRandom>(rng.next()));
    SMapTools::cutcell(map, mincell, maxcell);
    std::vector<int> owner(static_cast<size_t>(w) * h, 0);
    for (const auto& c : map.cells) {
      ASSERT_TRUE(c->x >= 0 && c->y >= 0 && c->x + c->w <= w && c->y + c->h <= h);
      for (int y = c->y; y < c->y + c->h; ++y) {
        for (int x = c->x; x < c->x + c->w; ++x) {
          ASSERT_EQ(owner[static_cast<size_t>(y) * w + x], 0) << "overlap at " << x << ", " << y;
          owner[static_cast<size_t>(y) * w + x] = c->id;
        }
      }
    }
  }
}

}  // namespace
}  // namespace smap
