// The fill check: the worked examples, the documented results, and agreement with the plain
// enumeration on thousands of seeded regions.
#include "puzzle/TileTextAnswer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puzzle/SGameMapTools.h"
#include "tests/puzzle/support/FillCheckComparison.h"
#include "tests/puzzle/support/PlainTileTextAnswer.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::addRect;
using smap_test::mapFromRows;
using smap_test::PlainTileTextAnswer;
using smap_test::RegionKind;
using smap_test::SeededRandom;

std::vector<int> groupIndices(const SGameMap& map, const std::vector<SGameTileGroup*>& list) {
  return smap_test::FillCheckComparison::groupIndices(map, list);
}

// One number per tile, row after row; 0 means the tile carries no mark.
std::vector<int> marks(const SGameMap& map) { return smap_test::FillCheckComparison::marks(map); }

// The results a caller can see: verdict, count, wrong rectangles and marks.
void expectSameResult(const SGameMap& map, const TileTextAnswer& fast, const PlainTileTextAnswer& plain,
                      const std::vector<int>& plainMarks) {
  EXPECT_EQ(fast.isok, plain.isok);
  EXPECT_EQ(fast.completeCount, plain.completeCount);
  // Compared as positions in the map's group list, in order, so naming the same rectangles in
  // another order is also a difference.
  EXPECT_EQ(groupIndices(map, fast.erroegroup), groupIndices(map, plain.erroegroup));
  // Both checks write their marks into the same map, so the caller has to copy the plain check's
  // marks before it runs the fast one.
  EXPECT_EQ(marks(map), plainMarks);
}

TEST(TileTextAnswer, TwoByTwoTwoColourExamples) {
  struct Case {
    const char* name;
    int lowerNumber, upperNumber;  // tile positions inside the 2 x 1 rectangles
    bool isok;
    int completeCount;
    std::vector<int> wrong;
  };
  // With numbers at (0, 0) and (1, 1) each column holds one number, so two columns also tile the
  // block, but each mixes 'a' and 'b': the check fails and names both rectangles. With both
  // numbers on one side, a column would hold two numbers or none, so only the rows remain and the
  // count is 1.
  const Case cases[] = {
      {"numbers bottom-left and top-right: the columns tiling is met first", 0, 1, false, 0, {0, 1}},
      {"both numbers on the left: a column would cover both", 0, 0, true, 1, {}},
      {"both numbers on the right", 1, 1, true, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = mapFromRows({"bb", "aa"});
    addRect(map, 0, 0, 2, 1, c.lowerNumber);
    addRect(map, 0, 1, 2, 1, c.upperNumber);
    TileTextAnswer answer;
    answer.verify(map);
    EXPECT_EQ(answer.isok, c.isok);
    EXPECT_EQ(answer.completeCount, c.completeCount);
    EXPECT_EQ(groupIndices(map, answer.erroegroup), c.wrong);
  }
}

TEST(TileTextAnswer, AdjustMovesTheFirstWrongNumberUntilTheCheckPasses) {
  SGameMap map = mapFromRows({"bb", "aa"});
  addRect(map, 0, 0, 2, 1, 0);
  addRect(map, 0, 1, 2, 1, 1);
  TileTextAnswer answer;
  answer.verify(map);
  ASSERT_FALSE(answer.isok);
  // The stop leaves the wrong tiling's marks: the lower rectangle on the left column.
  EXPECT_EQ(marks(map), (std::vector<int>{1, 2, 1, 2}));
  // Works from the result of the verify before it. The lower rectangle has just one other tile, so
  // the number can only go to (1, 0), and the outcome does not depend on a random draw.
  answer.adjust();
  EXPECT_EQ(map.tiles[0][1].text, 2);
  // The number is moved, not copied: the old tile goes back to 0.
  EXPECT_EQ(map.tiles[0][0].text, 0);
  // Both numbers are now on the right, which rules out the columns.
  answer.verify(map);
  EXPECT_TRUE(answer.isok);
  EXPECT_EQ(answer.completeCount, 1);
  // A check that passes leaves no marks behind, unlike the failed one above.
  EXPECT_EQ(marks(map), (std::vector<int>(4, 0)));
}

TEST(TileTextAnswer, DocumentedResults) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::vector<int>> rects;  // x, y, w, h, number position
    bool isok;
    int completeCount;
  };
  // completeCount is the number of tilings found. The 2 x 2 block of one colour has two, and the
  // result is still ok, because neither tiling breaks the colours.
  const Case cases[] = {
      {"no rectangles: the empty tiling", {"a"}, {}, true, 1},
      {"one rectangle of any shape", {"aaa", "aaa"}, {{0, 0, 3, 2, 4}}, true, 1},
      {"one-tile rectangles", {"ab", "ba"}, {{0, 0, 1, 1, 0}, {1, 0, 1, 1, 0}, {0, 1, 1, 1, 0}, {1, 1, 1, 1, 0}}, true, 1},
      {"single colour 2 x 2, numbers on a diagonal: rows and columns", {"aa", "aa"}, {{0, 0, 2, 1, 0}, {0, 1, 2, 1, 1}}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = mapFromRows(c.rows);
    for (const auto& r : c.rects) addRect(map, r[0], r[1], r[2], r[3], r[4]);
    TileTextAnswer answer;
    answer.verify(map);
    EXPECT_EQ(answer.isok, c.isok);
    EXPECT_EQ(answer.completeCount, c.completeCount);
    EXPECT_TRUE(answer.erroegroup.empty());
  }
}

TEST(TileTextAnswer, MapsTheGeneratorCannotMakeFailWithoutNamingARectangle) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*spoil)(SGameMap&);
  };
  // For the shared number tile, the second rectangle's first tile is pointed at the first
  // rectangle's number tile and its index set to 0, so both claim the same tile.
  const Case cases[] = {
      {"a number tile without its number", [](SGameMap& m) { m.tiles[0][0].text = 0; }},
      {"a rectangle id of 0", [](SGameMap& m) { m.groups[1].id = 0; }},
      {"two rectangles sharing a number tile",
       [](SGameMap& m) {
         m.groups[1].tiles[0] = m.groups[0].tiles[0];
         m.groups[1].index = 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = mapFromRows({"aa", "aa"});
    addRect(map, 0, 0, 2, 1, 0);
    addRect(map, 0, 1, 2, 1, 1);
    c.spoil(map);
    TileTextAnswer answer;
    answer.verify(map);
    EXPECT_FALSE(answer.isok);
    // A failed check may come with an empty list, so a caller cannot take erroegroup to be filled
    // whenever isok is false.
    EXPECT_TRUE(answer.erroegroup.empty());
    EXPECT_EQ(answer.completeCount, 0);
    answer.adjust();  // nothing to move
  }
}

TEST(TileTextAnswer, AgreesWithThePlainEnumerationOnSeededRegions) {
  struct Case {
    const char* name;
    RegionKind kind;
    int minSide, maxSide;
    int regions;
    int colours;
  };
  const Case cases[] = {
      {"small multi-colour", RegionKind::Blocks, 2, 6, 800, 3},
      {"multi-colour up to 16 x 16", RegionKind::Blocks, 6, 16, 300, 4},
      {"two-colour stripes", RegionKind::Stripes, 3, 12, 200, 2},
      {"two-colour checkers", RegionKind::Checkers, 3, 12, 200, 2},
      {"small single-colour", RegionKind::SingleColour, 2, 7, 400, 1},
      {"single-colour with holes", RegionKind::Holes, 4, 12, 300, 1},
      {"single-colour up to 16 x 16", RegionKind::SingleColour, 8, 16, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The kind alone would give the two Blocks cases, and likewise the two SingleColour cases, the
    // same seed; adding minSide keeps them apart.
    SeededRandom rng(static_cast<std::uint64_t>(c.kind) * 1000 + c.minSide);
    int compared = 0, regions = 0;
    for (int i = 0; i < c.regions; ++i) {
      const int w = rng.range(c.minSide, c.maxSide + 1);
      const int h = rng.range(c.minSide, c.maxSide + 1);
      // Drawn before the group from the same generator. Swapping the two would change every
      // region, and the seed in the failure message would belong to another one.
      const std::uint64_t seed = rng.next();
      const SArchiveMapGroup group = smap_test::randomGroup(rng, c.kind, w, h, c.colours);
      // The plain check's budget leaves out a region's checks from the first that needs more.
      smap_test::FillCheckComparison comparison;
      comparison.run(group, seed, 12000);
      // Reported before the ASSERT below, which leaves the test at the first region that
      // disagrees.
      for (const std::string& d : comparison.differences) ADD_FAILURE() << d;
      ASSERT_TRUE(comparison.agrees()) << "region " << i << " " << w << " x " << h << " seed " << seed;
      compared += comparison.checks;
      // Adds 1 only if at least one check of the region was compared. At least a third of the
      // regions must count, 266 of 800 in the first case, so that a budget that is too small
      // cannot empty the test unnoticed.
      regions += comparison.checks > 0;
    }
    // The plain check's budget leaves out only the slowest regions.
    EXPECT_GE(regions, c.regions / 3);
    std::printf("[          ] %s: %d regions, %d checks compared\n", c.name, regions, compared);
  }
}

TEST(TileTextAnswer, OneCheckServesChangingMaps) {
  // The check keeps what it computed between runs; whatever changes between two runs (another
  // map, a new cut, a moved number, a recoloured tile) must show in the next result.
  SeededRandom rng(77);
  std::vector<SGameMap> maps;
  // Builds a complete map: tiles from a random group, then the cut into rectangles, then their
  // numbers. The cut must come before FillingMap, which places numbers in the rectangles it made.
  auto freshMap = [&] {
    const int w = rng.range(2, 9), h = rng.range(2, 9);
    SGameMap map = SGameMapTools::CreateGameMap(smap_test::randomGroup(rng, RegionKind::Blocks, w, h, 3));
    smap_test::UseRandom use(std::make_shared<SeededRandom>(rng.next()));
    auto [mincount, maxcount] = smap_test::gameCountBounds(w * h);
    SGameMapTools::CutMap(map, mincount, maxcount, 16);
    SGameMapTools::FillingMap(map);
    return map;
  };
  for (int i = 0; i < 4; ++i) maps.push_back(freshMap());
  // One object for all steps and all four maps; a new one for each step would have nothing kept
  // from earlier runs to go stale.
  TileTextAnswer fast;
  PlainTileTextAnswer plain;
  int compared = 0;
  for (int step = 0; step < 400; ++step) {
    SGameMap& map = maps[static_cast<size_t>(rng.range(0, 4))];
    switch (rng.range(0, 5)) {
      case 0:
        // The new map takes the place of the old one at the same address, so the address alone
        // cannot tell the check that its map is unchanged.
        map = freshMap();
        break;
      case 1: {
        smap_test::UseRandom use(std::make_shared<SeededRandom>(rng.next()));
        // Places all numbers again while the rectangles stay as they were cut.
        SGameMapTools::FillingMap(map);
        break;
      }
      case 2:
        if (!map.groups.empty()) map.groups[static_cast<size_t>(rng.range(0, static_cast<int>(map.groups.size())))].filltext();
        break;
      case 3: {
        SGameTile& t = map.tiles[static_cast<size_t>(rng.range(0, map.h))][static_cast<size_t>(rng.range(0, map.w))];
        // Only coloured tiles change, and they stay coloured, so the outline of the region is
        // kept. The rectangles are not cut again, so one may now hold two colours.
        if (t.color > 0) t.color = rng.range(1, 4);
        break;
      }
      default:
        break;  // the same map again, unchanged
    }
    SCOPED_TRACE("step " + std::to_string(step));
    // False means the budget ran out before there was a result to compare. The change made in this
    // step stays in the map, and the fast check meets it when that map is next compared.
    if (!plain.verify(map, 20000)) continue;
    // Copied now, because the fast check writes its own marks over these.
    const std::vector<int> plainMarks = marks(map);
    fast.verify(map);
    ++compared;
    expectSameResult(map, fast, plain, plainMarks);
    // The helper uses EXPECT, which does not stop the test; this ends it at the first step that
    // differs.
    ASSERT_FALSE(HasFailure());
  }
  // More than 300 of the 400 steps must really have been compared, so skipped steps cannot hollow
  // out the test.
  EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace smap
