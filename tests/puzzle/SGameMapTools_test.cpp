// The puzzle grid and the generator: grid building, the order and ranges of the draws, the
// single-tile clean-up, the number placement and a whole scripted generation.
#include "puzzle/SGameMapTools.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/puzzle/support/PlainTileTextAnswer.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::groupFromRows;
using smap_test::mapFromRows;
using smap_test::ScriptedRandom;
using smap_test::UseRandom;

// A rectangle as the lower-left tile and the size. The defaulted comparison lets whole vectors of
// shapes be compared in one EXPECT_EQ.
struct Shape {
  int x, y, w, h;
  bool operator==(const Shape&) const = default;
};

// The first tile gives the position because a rectangle's tiles run bottom row first, left to
// right. Every group must hold at least one tile, since front() on an empty vector is undefined.
std::vector<Shape> shapes(const SGameMap& map) {
  std::vector<Shape> out;
  for (const SGameTileGroup& g : map.groups) out.push_back({g.tiles.front()->x, g.tiles.front()->y, g.w, g.h});
  return out;
}

TEST(SGameMapTools, CreateGameMapEdges) {
  struct Case {
    const char* name;
    SArchiveMapGroup group;
    int rows, columns, coloured;
  };
  SArchiveMapGroup outside = groupFromRows({"ab", "aa"});
  // The records at (2, 0), (-1, 1) and (0, 5) miss the 2 x 2 box. The one at (1, 1) repeats a tile
  // that already has a colour, and the expected count of 4 shows that it does not wipe it.
  outside.tiles.emplace_back(2, 0, 1);
  outside.tiles.emplace_back(-1, 1, 1);
  outside.tiles.emplace_back(0, 5, 1);
  outside.tiles.emplace_back(1, 1, 0);  // a colour below 1 is no tile of the region
  SArchiveMapGroup huge;
  // 2^20 x 2^20 is 2^40 tiles, more than a 32-bit int can count, so the size must be rejected
  // before anything is allocated for it.
  huge.w = 1 << 20;
  huge.h = 1 << 20;
  SArchiveMapGroup negative;
  negative.w = -3;
  negative.h = 4;
  SArchiveMapGroup bare;
  bare.w = 3;
  bare.h = 2;
  // Rows and columns are given apart because the empty grids differ: the negative width keeps its
  // 4 rows, each without tiles, while the box that is too large has no rows at all.
  const Case cases[] = {
      {"tile records outside the box are left out", outside, 2, 2, 4},
      {"a zero-width box has no tiles", groupFromRows({}), 0, 0, 0},
      {"a negative width counts as 0", negative, 4, 0, 0},
      {"a box too large to hold gives no tiles", huge, 0, 0, 0},
      {"no tile records: every tile uncoloured", bare, 2, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = SGameMapTools::CreateGameMap(c.group);
    ASSERT_EQ(static_cast<int>(map.tiles.size()), c.rows);
    int coloured = 0;
    for (const auto& row : map.tiles) {
      ASSERT_EQ(static_cast<int>(row.size()), c.columns);
      for (const SGameTile& t : row) coloured += t.color > 0;
    }
    EXPECT_EQ(coloured, c.coloured);
    EXPECT_TRUE(map.groups.empty());
  }
}

TEST(SGameMapTools, CreateGameMapLinksNeighbours) {
  // Rows are written top first, but tiles[y] counts from the bottom: "aab" becomes tiles[0] and
  // the c of "abc" is tiles[1][2]. Letters become colours from a = 1, so c is 3.
  SGameMap map = mapFromRows({"abc", "aab"});
  EXPECT_EQ(map.w, 3);
  EXPECT_EQ(map.h, 2);
  EXPECT_EQ(map.tiles[1][2].color, 3);  // top row as drawn
  const SGameTile& middle = map.tiles[0][1];
  // The links are addresses within the map's own tiles, hence the comparison by identity and not
  // by colour. Top is the row with the higher y, and a link across the border is null.
  EXPECT_EQ(middle.left, &map.tiles[0][0]);
  EXPECT_EQ(middle.right, &map.tiles[0][2]);
  EXPECT_EQ(middle.top, &map.tiles[1][1]);
  EXPECT_EQ(middle.bottom, nullptr);
  EXPECT_EQ(map.tiles[1][2].right, nullptr);
  EXPECT_EQ(map.tiles[1][2].top, nullptr);
  SGameMap single = mapFromRows({"a"});
  const SGameTile& t = single.tiles[0][0];
  EXPECT_TRUE(!t.left && !t.right && !t.top && !t.bottom);
}

TEST(SGameMapTools, AreaDrawRanges) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int countDrawn, maxvalue;
    int areaMax;  // upper end of the first area draw
  };
  // The bound is the smaller of maxvalue and trunc(2 * tiles / count). For 40 tiles and 7
  // rectangles that is 11, unless maxvalue is 6; for the 2 x 2 block 8 / 1 = 8 gives way to
  // maxvalue 5. A count of 0 or less is never divided by.
  const Case cases[] = {
      {"40 tiles and 7 rectangles wanted: below trunc(80 / 7) = 11", {"aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa"}, 7, 16, 11},
      {"maxvalue bounds it first", {"aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa", "aaaaaaaa"}, 7, 6, 6},
      {"no rectangle wanted: maxvalue alone", {"aaaa", "aaaa"}, 0, 16, 16},
      {"a negative count: maxvalue alone", {"aaaa", "aaaa"}, -4, 9, 9},
      {"a free 2 x 2 block and one rectangle wanted: bound 5", {"aa", "aa"}, 1, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = mapFromRows(c.rows);
    // The script hands back its value without regard to the bounds asked for, so counts of 0 and
    // -4 can be tried although the caller passes 3 and 8. Once it is used up, draws answer their
    // minimum.
    auto script = std::make_shared<ScriptedRandom>(std::vector<int>{c.countDrawn});
    UseRandom use(script);
    SGameMapTools::CutMap(map, 3, 8, c.maxvalue);
    // At least two draws must exist before they are indexed below.
    ASSERT_GE(script->draws.size(), 2u);
    EXPECT_EQ(script->draws[0].min, 3);  // the count comes first, from the caller's bounds
    EXPECT_EQ(script->draws[0].max, 8);
    EXPECT_EQ(script->draws[1].min, 2);
    EXPECT_EQ(script->draws[1].max, c.areaMax);
  }
}

TEST(SGameMapTools, OddAreasMayDropByOne) {
  struct Case {
    int area, r;
    int width;  // of the strip taken in a free row of 16
  };
  // The cases sit on both sides of the thresholds: 5 drops to 4 at r = 51 but stays at 50, and 11
  // drops to 10 at r = 21 but stays at 20. An area of 9 never drops and makes no draw for it.
  const Case cases[] = {{5, 51, 4}, {5, 50, 5}, {7, 99, 6}, {11, 21, 10}, {11, 20, 11}, {13, 21, 12}, {9, 0, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE("area " + std::to_string(c.area) + ", r " + std::to_string(c.r));
    // In a single row only strips one tile high fit, so the width of the first strip is the area
    // that was finally used.
    SGameMap map = mapFromRows({std::string(16, 'a')});
    // The leading 0 is the rectangle count, which leaves maxvalue as the only bound on the area.
    // For 9 there must be no r in the script, or the next draw would take it for its own.
    std::vector<int> script{0, c.area};
    if (c.area != 9) script.push_back(c.r);
    auto source = std::make_shared<ScriptedRandom>(script);
    UseRandom use(source);
    SGameMapTools::CutMap(map, 0, 1, 16);
    EXPECT_EQ(map.groups.front().w, c.width);
    if (c.area != 9) {
      EXPECT_EQ(source->draws[2].min, 0);
      EXPECT_EQ(source->draws[2].max, 100);
    }
  }
}

TEST(SGameMapTools, SingleTileCleanUp) {
  // All draws answer their minimum: areas of 2, and the first shape of a list (1 x 2) first.
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<Shape> rects;
  };
  // In the first case the three a's are cut into a 2 x 1 strip and a single tile, which then joins
  // to make 3 x 1. In the second the upper a touches only the long side of the strip below;
  // joining them would not give a rectangle, so it stays alone.
  const Case cases[] = {
      {"a closed row of three becomes one 3 x 1 strip", {"bbbb", "aaab"},
       {{0, 0, 3, 1}, {3, 0, 1, 2}, {0, 1, 3, 1}}},
      {"a single tile above a strip's long side stays", {"bab", "aaa"},
       {{0, 0, 3, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}},
      {"single tiles join the column strips below them", {"ab", "ab", "ab"}, {{0, 0, 1, 3}, {1, 0, 1, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = mapFromRows(c.rows);
    UseRandom use(std::make_shared<ScriptedRandom>(std::vector<int>{}));
    SGameMapTools::CutMap(map, 0, 0, 16);
    EXPECT_EQ(shapes(map), c.rects);
    // Tile order stays bottom row first, left to right.
    for (const SGameTileGroup& g : map.groups) {
      // A join has to put the new tile in its place in this order and not just at the end, because
      // a group's index is a position in the tile list.
      for (size_t i = 1; i < g.tiles.size(); ++i) {
        const SGameTile* a = g.tiles[i - 1];
        const SGameTile* b = g.tiles[i];
        EXPECT_TRUE(b->y > a->y || (b->y == a->y && b->x == a->x + 1));
      }
    }
  }
}

TEST(SGameMapTools, FillingMapDrawsEveryPositionBeforeWriting) {
  SGameMap map = mapFromRows({"aaa", "bbb"});
  smap_test::addRect(map, 0, 0, 3, 1, 0);
  smap_test::addRect(map, 0, 1, 1, 1, 0);
  smap_test::addRect(map, 1, 1, 2, 1, 0);
  map.tiles[0][2].text = 7;  // stale numbers are cleared
  // One draw per rectangle, in group order. Position 2 of the strip of three wraps to 0, the
  // single tile stays at 0, and position 0 of the strip of two moves to 1, which is tile (2, 1).
  auto script = std::make_shared<ScriptedRandom>(std::vector<int>{2, 0, 0});
  UseRandom use(script);
  SGameMapTools::FillingMap(map);
  ASSERT_EQ(script->draws.size(), 3u);
  // The upper bound of each draw is the tile count of its rectangle: 3, 1 and 2.
  EXPECT_EQ(script->draws[0].max, 3);
  EXPECT_EQ(script->draws[1].max, 1);
  EXPECT_EQ(script->draws[2].max, 2);
  // Each number sits one tile on from its drawn position, wrapping to the first tile.
  EXPECT_EQ(map.groups[0].index, 0);
  EXPECT_EQ(map.tiles[0][0].text, 3);
  EXPECT_EQ(map.tiles[0][2].text, 0);
  EXPECT_EQ(map.tiles[1][0].text, 1);
  EXPECT_EQ(map.tiles[1][2].text, 2);
  EXPECT_EQ(map.groups[2].id, 3);
}

TEST(SGameMapTools, FilltextMovesAndWraps) {
  SGameMap map = mapFromRows({"aaa"});
  SGameTileGroup& strip = smap_test::addRect(map, 0, 0, 3, 1, 2);
  // The index goes from 2 to (2 + 1) mod 3 = 0. The old tile is cleared and the new one gets the
  // tile count, 3.
  strip.filltext();
  EXPECT_EQ(strip.index, 0);
  EXPECT_EQ(map.tiles[0][0].text, 3);
  EXPECT_EQ(map.tiles[0][2].text, 0);
  SGameMap one = mapFromRows({"a"});
  SGameTileGroup& single = smap_test::addRect(one, 0, 0, 1, 1, 0);
  // With a single tile the old and the new place are the same, so the clearing must come before
  // the writing or the number would be lost.
  single.filltext();
  EXPECT_EQ(single.index, 0);
  EXPECT_EQ(one.tiles[0][0].text, 1);
}

TEST(SGameMapTools, GenerateMovesTheWrongNumberUntilProved) {
  // 2 x 2, two rows of two colours. Cut: area 2 for both anchors, shape draw 1 takes the
  // 2 x 1 rows. Numbers: the lower one drawn at 1 lands on 0 (bottom-left), the upper one
  // drawn at 0 lands on 1 (top-right): the columns tiling mixes colours, the lower number
  // moves to the bottom-right, and the check passes.
  SGameMap map = mapFromRows({"bb", "aa"});
  // In order: count 0, then area 2 and shape 1 for each of the two anchors, then the number
  // positions 1 and 0.
  auto script = std::make_shared<ScriptedRandom>(std::vector<int>{0, 2, 1, 2, 1, 1, 0});
  UseRandom use(script);
  EXPECT_TRUE(SGameMapTools::Generate(map, 0, 1, 16));
  // Nothing left and no overrun means exactly seven draws: moving a number after a failed check
  // takes no random value, so the random sequence does not depend on how many moves were needed.
  EXPECT_EQ(script->left(), 0u);
  EXPECT_EQ(script->overrun, 0);
  EXPECT_EQ(shapes(map), (std::vector<Shape>{{0, 0, 2, 1}, {0, 1, 2, 1}}));
  // Both numbers now stand in the right-hand column. One upright pair would contain them both, so
  // only the tiling by rows remains.
  EXPECT_EQ(map.tiles[0][1].text, 2);
  EXPECT_EQ(map.tiles[1][1].text, 2);
  EXPECT_EQ(map.tiles[0][0].text, 0);
}

// Generate against the move sequence run in full: the plain check and a number move after
// every failed check, up to 101 moves. Both must agree on the verdict and leave the same
// numbers and marks, also where no placement of the numbers ever passes.
TEST(SGameMapTools, GenerateEndsAsTheFullRunOfMovesWould) {
  smap_test::SeededRandom rng(11);
  const smap_test::RegionKind kinds[] = {smap_test::RegionKind::Checkers, smap_test::RegionKind::Checkers,
                                         smap_test::RegionKind::Blocks, smap_test::RegionKind::Stripes};
  int compared = 0, failed = 0;
  for (int i = 0; i < 120; ++i) {
    const int w = rng.range(6, 15), h = rng.range(6, 15);
    const SArchiveMapGroup group = smap_test::randomGroup(rng, kinds[i % 4], w, h, 2);
    // Both runs get this one seed, so they cut the region alike and start from the same numbers.
    // Any difference afterwards comes from the checking and moving.
    const std::uint64_t seed = rng.next();
    SCOPED_TRACE("region " + std::to_string(i) + ": " + std::to_string(w) + " x " + std::to_string(h));
    auto [mincount, maxcount] = smap_test::gameCountBounds(static_cast<int>(group.tiles.size()));

    SGameMap full = SGameMapTools::CreateGameMap(group);
    {
      UseRandom use(std::make_shared<smap_test::SeededRandom>(seed));
      SGameMapTools::CutMap(full, mincount, maxcount, 16);
      SGameMapTools::FillingMap(full);
    }
    smap_test::PlainTileTextAnswer plain;
    // False here means that the plain check ran out of its 20000 steps, not that the puzzle is
    // wrong. Such a region is skipped below, since there is no verdict to compare with.
    bool withinBudget = plain.verify(full, 20000);
    for (int move = 0; move < 101 && withinBudget && !plain.isok; ++move) {
      // Only the first faulty group is moved, by one tile, before the next check. Moving another
      // one would lead to different final numbers.
      if (!plain.erroegroup.empty()) plain.erroegroup.front()->filltext();
      withinBudget = plain.verify(full, 20000);
    }
    if (!withinBudget) continue;

    SGameMap fast = SGameMapTools::CreateGameMap(group);
    bool passed = false;
    {
      UseRandom use(std::make_shared<smap_test::SeededRandom>(seed));
      passed = SGameMapTools::Generate(fast, mincount, maxcount, 16);
    }
    ++compared;
    failed += !passed;
    EXPECT_EQ(passed, plain.isok);
    ASSERT_EQ(fast.groups.size(), full.groups.size());
    // Indexes are compared as well as tile texts, so a group whose stored position disagrees with
    // the grid is noticed.
    for (size_t k = 0; k < fast.groups.size(); ++k) EXPECT_EQ(fast.groups[k].index, full.groups[k].index);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        EXPECT_EQ(fast.tiles[y][x].text, full.tiles[y][x].text);
        EXPECT_EQ(fast.tiles[y][x].usetext, full.tiles[y][x].usetext);
      }
    }
    // Stops at the first region that differs; the trace above names it.
    ASSERT_FALSE(HasFailure());
  }
  std::printf("[          ] %d regions compared, %d never passed\n", compared, failed);
  // Regions over budget are skipped, so this floor keeps the test from passing with hardly
  // anything compared.
  EXPECT_GE(compared, 80);
  EXPECT_GE(failed, 10);  // regions whose numbers never pass are among them
}

TEST(SGameMapTools, GeneratedPuzzlesKeepTheirInvariants) {
  smap_test::SeededRandom rng(5);
  const smap_test::RegionKind kinds[] = {smap_test::RegionKind::Blocks, smap_test::RegionKind::Holes,
                                         smap_test::RegionKind::Stripes};
  for (int i = 0; i < 150; ++i) {
    const int w = rng.range(1, 17), h = rng.range(1, 17);
    SArchiveMapGroup group = smap_test::randomGroup(rng, kinds[i % 3], w, h, 4);
    SCOPED_TRACE("region " + std::to_string(i) + ": " + std::to_string(w) + " x " + std::to_string(h));
    SGameMap map = SGameMapTools::CreateGameMap(group);
    auto [mincount, maxcount] = smap_test::gameCountBounds(static_cast<int>(group.tiles.size()));
    UseRandom use(std::make_shared<smap_test::SeededRandom>(rng.next()));
    // Cutting and numbering run without the check that Generate adds, so only the structure is
    // tested here, not whether the numbers have a single reading.
    SGameMapTools::CutMap(map, mincount, maxcount, 16);
    SGameMapTools::FillingMap(map);
    // Counts how many rectangles hold each tile, stored row by row at y * w + x.
    std::vector<int> owners(static_cast<size_t>(w) * h, 0);
    for (const SGameTileGroup& g : map.groups) {
      ASSERT_EQ(static_cast<int>(g.tiles.size()), g.w * g.h);
      int numbers = 0;
      for (const SGameTile* t : g.tiles) {
        EXPECT_EQ(t->color, g.tiles.front()->color);
        ++owners[static_cast<size_t>(t->y) * w + t->x];
        numbers += t->text > 0;
      }
      EXPECT_EQ(numbers, 1);
      // The one number in the rectangle has to be at its index and equal its area, for example 6
      // in a 3 x 2.
      EXPECT_EQ(g.getIndexGameTile()->text, g.w * g.h);
    }
    for (int y = 0; y < h; ++y) {
      // A coloured tile belongs to exactly one rectangle and an uncoloured tile to none, so both
      // overlaps and gaps fail.
      for (int x = 0; x < w; ++x) EXPECT_EQ(owners[static_cast<size_t>(y) * w + x], map.tiles[y][x].color > 0 ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace smap
