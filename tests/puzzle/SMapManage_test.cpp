// The facade end to end: pictures to region maps and records, regions to proved puzzles,
// the retry count, and pictures and records that are odd or damaged.
#include "puzzle/SMapManage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "puzzle/SGameMapTools.h"
#include "tests/puzzle/support/PlainTileTextAnswer.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::SeededRandom;
using smap_test::UseRandom;

// The game's cut parameters.
SArchiveMap gameCut(const SPicture& picture, int maxw = 12) {
  return SMapManage::CreateArchiveMap(picture, 0.03f, 0.5f, 3, 9, maxw, 14, 40);
}

// Checks that the groups divide up the coloured pixels: each such pixel is in exactly one group
// and no other pixel is in any. An ASSERT in here leaves only this helper, and the calling test
// goes on.
void expectMapInvariants(const SPicture& picture, const SArchiveMap& am) {
  ASSERT_FALSE(am.colors.empty());
  EXPECT_EQ(am.colors[0].r, 0.0f);
  EXPECT_EQ(am.colors[0].a, 0.0f);
  // Entry 0 is the transparent colour and the rest are fully opaque, which is why tile colours
  // must start at 1.
  for (size_t i = 1; i < am.colors.size(); ++i) EXPECT_EQ(am.colors[i].a, 1.0f);
  std::map<std::pair<int, int>, int> seen;  // picture pixel -> group id
  for (size_t i = 0; i < am.groups.size(); ++i) {
    const SArchiveMapGroup& g = am.groups[i];
    EXPECT_EQ(g.id, static_cast<int>(i) + 1);
    EXPECT_FALSE(g.tiles.empty());
    for (const SArchiveMapTile& t : g.tiles) {
      // Tile positions are relative to the group's box. Adding g.x and g.y gives the picture pixel
      // that is used as the key below.
      EXPECT_TRUE(t.x >= 0 && t.y >= 0 && t.x < g.w && t.y < g.h);
      EXPECT_GE(t.color, 1);
      EXPECT_LT(t.color, static_cast<int>(am.colors.size()));
      EXPECT_TRUE(seen.emplace(std::make_pair(g.x + t.x, g.y + t.y), g.id).second) << "a pixel in two groups";
    }
  }
  const std::vector<SColor> pixels = picture.getPixels();
  int coloured = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const size_t i = static_cast<size_t>(y) * picture.width() + x;
      // Written as "not below 0.5", so an alpha of exactly 0.5 counts as coloured.
      if (i < pixels.size() && !(pixels[i].a < 0.5f)) {  // a missing pixel is transparent
        ++coloured;
        EXPECT_TRUE(seen.count({x, y})) << "pixel " << x << ", " << y << " in no group";
      }
    }
  }
  // Every coloured pixel was found in a group above, so equal counts also prove that no group
  // holds a transparent one.
  EXPECT_EQ(static_cast<int>(seen.size()), coloured);
}

// Rebuilds the puzzle grid from a stored puzzle: rectangles by `tips`, numbers by `text`.
SGameMap gridOf(const SArchiveGameMap& gm) {
  SArchiveMapGroup g;
  g.id = gm.id;
  g.w = gm.w;
  g.h = gm.h;
  for (const auto& t : gm.tiles) g.tiles.emplace_back(t.x, t.y, t.color);
  SGameMap map = SGameMapTools::CreateGameMap(g);
  int n = 0;
  // The rectangle numbers in tips start at 1, so the largest is also the number of groups to make
  // room for.
  for (const auto& t : gm.tiles) n = std::max(n, t.tips);
  map.groups.resize(static_cast<size_t>(n));
  for (const auto& t : gm.tiles) {  // row order is the rectangles' own tile order
    SGameTileGroup& r = map.groups[static_cast<size_t>(t.tips) - 1];
    r.id = t.tips;
    // The index is taken before the tile is appended, so the current size is the position this
    // tile is about to get. With two tiles already in the rectangle it is 2.
    if (t.text > 0) r.index = static_cast<int>(r.tiles.size());
    r.tiles.push_back(&map.tiles[t.y][t.x]);
    map.tiles[t.y][t.x].text = t.text;
  }
  return map;
}

// Compares a stored puzzle with its region, then checks its rectangles one by one, and last has
// the whole puzzle verified by the plain checker on a grid rebuilt from the record alone.
void expectPuzzleInvariants(const SArchiveMapGroup& group, const SArchiveGameMap& gm) {
  EXPECT_EQ(gm.id, group.id);
  EXPECT_EQ(gm.w, group.w);
  std::set<std::pair<int, int>> inGroup, inPuzzle;
  for (const auto& t : group.tiles) inGroup.insert({t.x, t.y});
  std::map<int, std::vector<SArchiveGameMapTile>> byRect;
  int n = 0;
  for (size_t i = 0; i < gm.tiles.size(); ++i) {
    const auto& t = gm.tiles[i];
    inPuzzle.insert({t.x, t.y});
    byRect[t.tips].push_back(t);
    n = std::max(n, t.tips);
    if (i > 0) {
      // Strictly rising positions also rule out a tile stored twice. gridOf depends on this order,
      // since it appends tiles as they come.
      EXPECT_TRUE(t.y > gm.tiles[i - 1].y || (t.y == gm.tiles[i - 1].y && t.x > gm.tiles[i - 1].x));
    }
  }
  EXPECT_EQ(inGroup, inPuzzle);
  // As many different numbers as the largest one, together with the lower bound of 1 below, means
  // that they run from 1 to n without a gap.
  EXPECT_EQ(static_cast<int>(byRect.size()), n);
  for (const auto& [tips, tiles] : byRect) {
    EXPECT_GE(tips, 1);
    int numbers = 0, value = 0, minx = 99, maxx = -1, miny = 99, maxy = -1;
    for (const auto& t : tiles) {
      EXPECT_EQ(t.color, tiles.front().color) << "a rectangle mixing colours";
      if (t.text > 0) ++numbers, value = t.text;
      minx = std::min(minx, t.x), maxx = std::max(maxx, t.x), miny = std::min(miny, t.y), maxy = std::max(maxy, t.y);
    }
    EXPECT_EQ(numbers, 1);
    EXPECT_EQ(value, static_cast<int>(tiles.size()));
    // The box around the tiles must have the same area as there are tiles. An L of three tiles
    // lies in a 2 x 2 box, and 4 is not 3.
    EXPECT_EQ((maxx - minx + 1) * (maxy - miny + 1), static_cast<int>(tiles.size())) << "not a rectangle";
  }
  SGameMap grid = gridOf(gm);
  smap_test::PlainTileTextAnswer plain;
  // Running out of the 2000000 steps fails the test here, because an accepted puzzle has to be
  // confirmed.
  ASSERT_TRUE(plain.verify(grid, 2000000));
  EXPECT_TRUE(plain.isok) << "an accepted puzzle with a wrong covering";
}

TEST(SMapManage, SeededPicturesGiveValidMapsAndProvedPuzzles) {
  smap_test::CaptureLog quiet;
  SeededRandom rng(21);
  int puzzles = 0, failed = 0;
  for (int i = 0; i < 40; ++i) {
    const int w = rng.range(4, 33), h = rng.range(4, 33);
    const SPixelPicture picture = smap_test::randomPicture(rng, w, h, rng.range(1, 7), i % 3 != 0);
    SCOPED_TRACE("picture " + std::to_string(i) + ": " + std::to_string(w) + " x " + std::to_string(h));
    UseRandom use(std::make_shared<SeededRandom>(rng.next()));
    // Odd and even pictures use different values of maxw, 9 and 12, so both settings are covered.
    const SArchiveMap am = gameCut(picture, i % 2 ? 9 : 12);
    expectMapInvariants(picture, am);
    const SArchiveMapData data = SMapManage::CreateArchiveMapData(am);
    int all = 0;
    for (const auto& g : am.groups) all += static_cast<int>(g.tiles.size());
    // The total is the sum of the tiles over all groups, and new data starts with nothing finished
    // and no puzzle open.
    EXPECT_EQ(data.allcount, all);
    EXPECT_EQ(data.finishcount, 0);
    EXPECT_TRUE(data.cglist.empty());
    EXPECT_EQ(data.gamemap, nullptr);
    for (const SArchiveMapGroup& g : am.groups) {
      auto [mincount, maxcount] = smap_test::gameCountBounds(static_cast<int>(g.tiles.size()));
      auto gm = SMapManage::CreateArchiveGameMap(g, mincount, maxcount, 16, 3);
      // Null is an allowed result: no proved puzzle was found within the attempts. It is counted
      // here and its share is limited at the end.
      if (!gm) {
        ++failed;
        continue;
      }
      ++puzzles;
      expectPuzzleInvariants(g, *gm);
      // A broken puzzle stops the test, so the output stays with the first picture that shows it.
      ASSERT_FALSE(HasFailure());
    }
  }
  EXPECT_GT(puzzles, 100);
  // Integer division makes this strict: with 105 puzzles the limit is 10, so at most 9 may fail.
  EXPECT_LT(failed, puzzles / 10);
}

// Counts generator attempts by their first draw, the rectangle count from (mincount, maxcount).
class AttemptCounter : public SRandomSource {
 public:
  AttemptCounter(int mincount, int maxcount) : min_(mincount), max_(maxcount), inner_(9) {}
  int range(int a, int b) override {
    // A draw counts only if both bounds match, so a test must choose a count range that no other
    // draw asks for. The pairs 29, 15 and 7, 9 do this, as area draws start at 2 and number
    // positions at 0.
    attempts += a == min_ && b == max_;
    return inner_.range(a, b);
  }
  float range(float a, float b) override { return inner_.range(a, b); }
  int attempts = 0;

 private:
  int min_, max_;
  SeededRandom inner_;
};

TEST(SMapManage, RecountBoundsTheAttempts) {
  // 2 x 2 checks of two colours over 12 x 14: no number placement is ever proved.
  SArchiveMapGroup hopeless;
  hopeless.id = 4;
  hopeless.w = 12;
  hopeless.h = 14;
  for (int y = 0; y < 14; ++y) {
    // Integer halves make the 2 x 2 checks: (0, 0) and (1, 1) give colour 1, (2, 0) gives 2, and
    // (2, 2) gives 1 again.
    for (int x = 0; x < 12; ++x) hopeless.tiles.emplace_back(x, y, 1 + (x / 2 + y / 2) % 2);
  }
  const SArchiveMapGroup easy = smap_test::groupFromRows({"aa", "aa"});
  struct Case {
    const char* name;
    const SArchiveMapGroup* group;
    int mincount, maxcount, recount;
    int attempts;
    bool found;
  };
  // recount is the number of further attempts after the first, so 3 allows four. A negative value
  // acts like 0, and the first attempt is made in any case.
  const Case cases[] = {
      {"recount 0: one attempt", &hopeless, 29, 15, 0, 1, false},
      {"recount -5: one attempt", &hopeless, 29, 15, -5, 1, false},
      {"recount 3: four attempts", &hopeless, 29, 15, 3, 4, false},
      {"the first success ends it", &easy, 7, 9, 3, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test keeps its own shared pointer, so it can read the attempts after the generator is
    // done.
    auto counter = std::make_shared<AttemptCounter>(c.mincount, c.maxcount);
    UseRandom use(counter);
    auto gm = SMapManage::CreateArchiveGameMap(*c.group, c.mincount, c.maxcount, 16, c.recount);
    EXPECT_EQ(counter->attempts, c.attempts);
    EXPECT_EQ(gm != nullptr, c.found);
  }
}

TEST(SMapManage, OddPicturesGiveEmptyOrValidMaps) {
  struct Case {
    const char* name;
    SPixelPicture picture;
    bool empty;
    bool allGrouped;  // every coloured pixel in a group: not below 2 pixels in a side
  };
  SeededRandom rng(8);
  auto filled = [&](int w, int h) {
    SPixelPicture p(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) p.setPixel(x, y, smap_test::opaque(0.1f * static_cast<float>(rng.range(0, 3)), 0.5f, 0.5f));
    }
    return p;
  };
  SPixelPicture transparent(20, 20);
  // The short array holds 50 of 144 pixels: four full rows of 12 and two more pixels. The others
  // count as transparent, and the map still has to be valid.
  const Case cases[] = {
      {"0 x 0", SPixelPicture(0, 0), true, true},
      {"1 x 1", filled(1, 1), true, false},
      {"1 x 30", filled(1, 30), true, false},
      {"30 x 1", filled(30, 1), true, false},
      {"negative size", SPixelPicture(-4, 7, {}), true, true},
      {"all transparent", transparent, true, true},
      {"2 x 2", filled(2, 2), false, true},
      {"a short pixel array", SPixelPicture(12, 12, std::vector<SColor>(50, smap_test::opaque(0.3f, 0.3f, 0.3f))), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    smap_test::CaptureLog log;
    UseRandom use(std::make_shared<SeededRandom>(1));
    const SArchiveMap am = gameCut(c.picture);
    EXPECT_EQ(am.groups.empty(), c.empty);
    // A picture one pixel wide or high has coloured pixels but gets no groups, so the rule that
    // each coloured pixel is grouped cannot be asked of it.
    if (c.allGrouped) expectMapInvariants(c.picture, am);
    EXPECT_EQ(SMapManage::CreateArchiveMapData(am).allcount == 0, c.empty);
    EXPECT_FALSE(log.lines.empty());  // the merge count, at least
  }
}

TEST(SMapManage, LargeNoisyPicture) {
  SeededRandom rng(512);
  SPixelPicture picture(512, 512);
  for (int y = 0; y < 512; ++y) {
    for (int x = 0; x < 512; ++x) {
      // Values in braces are evaluated left to right, so the four draws always fill the channels
      // in the same order and the picture is the same on every run. The random alpha mixes
      // coloured and transparent pixels.
      picture.setPixel(x, y, SColor{rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)});
    }
  }
  smap_test::CaptureLog quiet;
  UseRandom use(std::make_shared<SeededRandom>(2));
  const SArchiveMap am = gameCut(picture);
  expectMapInvariants(picture, am);
  EXPECT_GT(am.colors.size(), 1000u);
  // One region's puzzle, as the board would ask for it.
  const SArchiveMapGroup& g = am.groups[am.groups.size() / 2];
  auto [mincount, maxcount] = smap_test::gameCountBounds(static_cast<int>(g.tiles.size()));
  auto gm = SMapManage::CreateArchiveGameMap(g, mincount, maxcount, 16, 3);
  // No puzzle is an accepted outcome for this region; if there is one, it has to be valid.
  if (gm) expectPuzzleInvariants(g, *gm);
}

TEST(SMapManage, DamagedGroupRecordsGivePuzzlesOfTheirInsideTiles) {
  // The box is 3 x 2 and fully covered by these six tiles. Two of the records added next lie
  // outside it, and the third has a negative colour on a tile that is already there, so six tiles
  // must remain.
  SArchiveMapGroup group = smap_test::groupFromRows({"aab", "abb"}, 3);
  group.tiles.emplace_back(7, 0, 1);
  group.tiles.emplace_back(0, -2, 2);
  group.tiles.emplace_back(1, 1, -4);
  UseRandom use(std::make_shared<SeededRandom>(3));
  auto gm = SMapManage::CreateArchiveGameMap(group, 1, 3, 16, 3);
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->tiles.size(), 6u);
  for (const auto& t : gm->tiles) EXPECT_TRUE(t.x < 3 && t.y < 2 && t.x >= 0 && t.y >= 0);
  // An empty region gives an empty puzzle and not null, so callers can take null to mean that no
  // proof was found.
  SArchiveMapGroup empty;
  empty.id = 2;
  auto none = SMapManage::CreateArchiveGameMap(empty, 1, 3, 16, 3);
  ASSERT_NE(none, nullptr);  // no tiles: nothing to prove
  EXPECT_TRUE(none->tiles.empty());
}

}  // namespace
}  // namespace smap
