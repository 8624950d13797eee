// The shape table, the weighted draw and the step-down chain, observed through the draws.
#include "puzzle/TileCut.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle/SGameMap.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::mapFromRows;
using smap_test::ScriptedRandom;
using smap_test::UseRandom;

// The upper bound of each draw is the total weight still in the list, so this sequence shows which
// lists were tried and in what order shapes were dropped.
std::vector<int> drawMaxima(const ScriptedRandom& s) {
  std::vector<int> out;
  for (const auto& d : s.draws) out.push_back(d.max);
  return out;
}

TEST(TileCut, ShapeListsHoldEveryPairStripsFirst) {
  // Sum of the weights for each area, indexed by area; entries 0 and 1 only fill the places below
  // the first area tested. Area 4 has 1 + 1 + 3 = 5.
  const int totals[17] = {0, 0, 2, 2, 5, 2, 8, 2, 8, 6, 8, 2, 10, 2, 8, 8, 11};
  for (int area = 2; area <= 16; ++area) {
    SCOPED_TRACE("area " + std::to_string(area));
    const auto list = TileCut::createList(area);
    int total = 0, pairs = 0;
    for (const TileCut& s : list) {
      EXPECT_EQ(s.x * s.y, area);
      total += s.seed;
    }
    // Each width that divides the area gives one shape, and w x h counts apart from h x w: area 12
    // has widths 1, 2, 3, 4, 6 and 12, so 6 shapes.
    for (int w = 1; w <= area; ++w) pairs += area % w == 0;
    EXPECT_EQ(static_cast<int>(list.size()), pairs);
    EXPECT_EQ(total, totals[area]);
    ASSERT_GE(list.size(), 2u);
    // The one-column strip comes first and the one-row strip second. The draws of 0 in the tests
    // below rely on this order.
    EXPECT_EQ(list[0].x, 1);
    EXPECT_EQ(list[1].y, 1);
  }
  // Areas on either side of 2 to 16 have no shapes at all.
  EXPECT_TRUE(TileCut::createList(1).empty());
  EXPECT_TRUE(TileCut::createList(17).empty());
}

TEST(TileCut, StepDownChainToTheSingleTile) {
  // A lone anchor between other colours: every list is tried to its end, one draw per shape,
  // each draw over the weight still in the list (the script's 0 always takes the first).
  struct Case {
    const char* name;
    int area;
    std::vector<int> maxima;
  };
  // Area 5 has two strips of weight 1, hence maxima 2, 1. Area 4 then starts at 5 and loses its
  // strips, leaving 4 and 3; areas 3 and 2 have two strips each and add 2, 1 and 2, 1. The last
  // shape of a list is still drawn, with a maximum of 1.
  const Case cases[] = {
      {"area 5 drops to 4, then 3 and 2", 5, {2, 1, 5, 4, 3, 2, 1, 2, 1}},
      {"areas 0, 1 and 2 start at 2", 0, {2, 1}},
      {"area 1", 1, {2, 1}},
      {"area 2", 2, {2, 1}},
      {"area 17 starts at 16", 17, {11, 10, 9, 6, 3, 8, 7, 6, 3, 10, 9, 8, 6, 4, 2, 8, 7, 6, 3, 8, 7, 6, 3, 8, 7, 6, 3, 5, 4, 3, 2, 1, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are given top first, so tiles[0][0] is the 'a' at the bottom left, with a 'b' above it
    // and another to its right.
    SGameMap map = mapFromRows({"bb", "ab"});
    auto script = std::make_shared<ScriptedRandom>(std::vector<int>{});
    UseRandom use(script);
    const TileCut shape = TileCut::getCutData(map.tiles[0][0], map, c.area);
    // When no list holds a shape that fits, the result is the single tile.
    EXPECT_EQ(shape.x, 1);
    EXPECT_EQ(shape.y, 1);
    EXPECT_EQ(drawMaxima(*script), c.maxima);
  }
}

TEST(TileCut, WeightedDrawPicksByCumulativeWeight) {
  // Area 4 on a free 4 x 4 block: 1 x 4 weighs 1, 4 x 1 weighs 1, 2 x 2 weighs 3.
  struct Case {
    int r;
    int w, h;
  };
  // The cumulative weights are 1, 2 and 5, so 0 picks the first shape, 1 the second, and 2 to 4
  // the third. The values 5 and -3 lie outside the range and end at the first shape.
  const Case cases[] = {{0, 1, 4}, {1, 4, 1}, {2, 2, 2}, {3, 2, 2}, {4, 2, 2}, {5, 1, 4}, {-3, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("r = " + std::to_string(c.r));
    // The block is large enough for all three shapes, so the first pick fits and one draw is
    // enough.
    SGameMap map = mapFromRows({"aaaa", "aaaa", "aaaa", "aaaa"});
    auto script = std::make_shared<ScriptedRandom>(std::vector<int>{c.r});
    UseRandom use(script);
    const TileCut shape = TileCut::getCutData(map.tiles[0][0], map, 4);
    EXPECT_EQ(shape.x, c.w);
    EXPECT_EQ(shape.y, c.h);
    EXPECT_EQ(script->draws.size(), 1u);
  }
}

TEST(TileCut, FitTestLimits) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int ax, ay, area;
    int w, h;  // the shape taken with draws of 0
  };
  // In the last case the 2 x 2 shape would cover the 'b' and the strips of 4 and 3 leave the map.
  // At area 2 both strips fit, and the draw of 0 takes the column, 1 x 2.
  const Case cases[] = {
      {"top row: only one-row shapes", {"aaaa"}, 0, 0, 4, 4, 1},
      {"last column: only one-column shapes", {"a", "a", "a"}, 0, 0, 3, 1, 3},
      {"area 9 in a corridor one tile wide and 9 long", {"aaaaaaaaa"}, 0, 0, 9, 9, 1},
      {"area 9 in a corridor too short: 8, 6, 4, 3 are tried", {"aaaab", "bbbbb"}, 0, 1, 9, 4, 1},
      {"tiles of another colour stop a shape", {"ab", "aa"}, 0, 0, 4, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = mapFromRows(c.rows);
    auto script = std::make_shared<ScriptedRandom>(std::vector<int>{});
    UseRandom use(script);
    const TileCut shape = TileCut::getCutData(map.tiles[c.ay][c.ax], map, c.area);
    EXPECT_EQ(shape.x, c.w);
    EXPECT_EQ(shape.y, c.h);
  }
  SGameMap map = mapFromRows({"aa", "aa"});
  // The colours all match here, so only the used tile can refuse the 2 x 2 shape. The 2 x 1 shape
  // stays in row 0 and does not touch it.
  map.tiles[1][1].use = true;
  EXPECT_FALSE(TileCut::cut(map.tiles[0][0], map, TileCut(2, 2, 3)));
  EXPECT_TRUE(TileCut::cut(map.tiles[0][0], map, TileCut(2, 1, 1)));
}

}  // namespace
}  // namespace smap
