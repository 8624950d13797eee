// Region grouping and merging on hand-made cells: border measures, the candidate rules,
// the size limit and the merge log line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "puzzle/SMapTextureDataTools.h"
#include "puzzle/SMapTools.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

struct CellRect {
  int x, y, w, h, count;
};

SMap mapOfCells(const std::vector<CellRect>& rects) {
  SMap map;
  int id = 1;
  for (const CellRect& s : rects) {
    auto c = std::make_unique<SCell>(s.x, s.y, id++);
    c->w = s.w;
    c->h = s.h;
    c->count = s.count;
    map.cells.push_back(std::move(c));
  }
  return map;
}

// The cell ids of each group, in group order.
std::vector<std::vector<int>> groupsOf(const SMap& map) {
  std::vector<std::vector<int>> out;
  for (const auto& e : map.elements) {
    std::vector<int> ids;
    for (const SCell* c : e->cells) ids.push_back(c->id);
    out.push_back(ids);
  }
  return out;
}

TEST(SMapToolsGrouping, IntersectcountMeasuresTheSharedBorder) {
  struct Case {
    const char* name;
    SCell a, b;
    int expected;
  };
  auto cell = [](int x, int y, int w, int h) {
    SCell c(x, y, 1);
    c.w = w;
    c.h = h;
    return c;
  };
  const Case cases[] = {
      {"side by side, two rows shared", cell(0, 0, 2, 3), cell(2, 1, 2, 2), 2},
      {"side by side, one row shared", cell(0, 0, 2, 2), cell(2, 1, 2, 2), 1},
      {"on top, three columns shared", cell(0, 0, 4, 2), cell(1, 2, 3, 1), 3},
      {"meeting at a corner", cell(0, 0, 2, 2), cell(2, 2, 2, 2), 0},
      {"sides on one line, 3 rows apart", cell(0, 0, 2, 2), cell(2, 5, 2, 2), -3},
      {"apart", cell(0, 0, 2, 2), cell(5, 5, 2, 2), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SMapTools::intersectcount(c.a, c.b), c.expected);
    EXPECT_EQ(SMapTools::intersectcount(c.b, c.a), c.expected);
  }
}

TEST(SMapToolsGrouping, MincountOneMakesEveryColouredCellAGroup) {
  SMap map = mapOfCells({{0, 0, 2, 2, 4}, {2, 0, 2, 2, 0}, {0, 2, 2, 2, 3}, {2, 2, 2, 2, 1}});
  smap_test::CaptureLog log;
  SMapTools::grouping(map, 9, 14, 1);
  SMapTools::mergegroup(map, 9, 14, 1);
  EXPECT_EQ(groupsOf(map), (std::vector<std::vector<int>>{{1}, {3}, {4}}));
  for (const auto& e : map.elements) EXPECT_TRUE(e->perfect);
  EXPECT_EQ(map.cells[1]->element, 0);  // no coloured tile: in no group
  EXPECT_EQ(log.lines, (std::vector<std::string>{"合并数量：0"}));
}

TEST(SMapToolsGrouping, CandidateRules) {
  struct Case {
    const char* name;
    std::vector<CellRect> cells;
    int maxw, maxh, mincount;
    std::vector<std::vector<int>> groups;
    int merges;
  };
  const Case cases[] = {
      // 3 borders 2 against 1 (via 2) and -2 against 1 (its side on 1's line, 2 rows up):
      // its sum is -1, so it stays out; merging it back scores -1 as well.
      {"a negative border sum is never taken",
       {{0, 0, 2, 2, 4}, {0, 2, 2, 3, 6}, {2, 4, 2, 1, 2}}, 9, 14, 100, {{1, 2}, {3}}, 0},
      // 2 and 3 both border 1 over two tiles; 3 was listed last.
      {"of equal candidates the one nearest the end of the list joins",
       {{0, 0, 2, 2, 4}, {2, 0, 2, 2, 8}, {0, 2, 2, 2, 4}}, 9, 14, 8, {{1, 3}, {2}}, 0},
      {"a union exactly maxw wide is taken", {{0, 0, 2, 2, 4}, {2, 0, 2, 2, 4}}, 4, 14, 100, {{1, 2}}, 0},
      {"one tile wider is refused, also when merging", {{0, 0, 2, 2, 4}, {2, 0, 2, 2, 4}}, 3, 14, 100, {{1}, {2}}, 0},
      // 1 reaches 8 tiles with 3; 2 stays small and is folded into that group, its cells
      // after the group's own.
      {"a small group is folded into its best neighbour",
       {{0, 0, 2, 2, 4}, {2, 0, 2, 2, 4}, {0, 2, 4, 1, 4}}, 4, 3, 8, {{1, 3, 2}}, 1},
      // 3 is wider than the limit: it takes nothing and nothing takes it.
      {"small groups with no fitting neighbour stay",
       {{0, 0, 2, 2, 4}, {2, 0, 2, 2, 4}, {0, 2, 4, 1, 4}}, 3, 3, 8, {{1}, {2}, {3}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SMap map = mapOfCells(c.cells);
    smap_test::CaptureLog log;
    SMapTools::grouping(map, c.maxw, c.maxh, c.mincount);
    SMapTools::mergegroup(map, c.maxw, c.maxh, c.mincount);
    EXPECT_EQ(groupsOf(map), c.groups);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"合并数量：" + std::to_string(c.merges)}));
  }
}

TEST(SMapToolsGrouping, NeighboursOfSeededCutsInListOrder) {
  // Every coloured cell lists the coloured cells it borders: those before it in the cell
  // list first, then those after it, each part in list order.
  smap_test::SeededRandom rng(17);
  for (int i = 0; i < 30; ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    const SPixelPicture picture = smap_test::randomPicture(rng, rng.range(8, 48), rng.range(8, 48), 4, true);
    smap_test::UseRandom use(std::make_shared<smap_test::SeededRandom>(rng.next()));
    smap_test::CaptureLog quiet;
    const SMap map = SMapTools::CreateMap(SMapTextureDataTools::createTextureData(picture, 0.03f, 0.5f), 3, 9, 12, 14, 40);
    std::vector<const SCell*> coloured;
    for (const auto& c : map.cells) {
      if (c->count > 0) coloured.push_back(c.get());
    }
    for (size_t a = 0; a < coloured.size(); ++a) {
      std::vector<const SCell*> before, after;
      for (size_t b = 0; b < coloured.size(); ++b) {
        if (a == b || SMapTools::intersectcount(*coloured[a], *coloured[b]) < 1) continue;
        (b < a ? before : after).push_back(coloured[b]);
      }
      before.insert(before.end(), after.begin(), after.end());
      std::vector<const SCell*> listed(coloured[a]->adjoincells.begin(), coloured[a]->adjoincells.end());
      ASSERT_EQ(listed, before) << "cell " << coloured[a]->id;
    }
  }
}

}  // namespace
}  // namespace smap
