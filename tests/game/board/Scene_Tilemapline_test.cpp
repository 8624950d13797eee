// The region outline: corner masks from the neighbour rule, the sprites they name in the
// package's border sheets, and whole outlines of an L-shaped and a holed region.
#include "game/board/Scene_Tilemapline.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "BoardFixture.h"
#include "engine/gfx/Sprite.h"

namespace {

using boardtest::BoardFixture;
using hotfix::CornerMasks;

smap::SArchiveMapGroup region(int x0, int y0, std::vector<std::pair<int, int>> cells) {
  smap::SArchiveMapGroup g;
  g.x = x0;
  g.y = y0;
  // Cells are given relative to (x0, y0); the width and height of the region stay unset, as the
  // outline is built from its tiles.
  for (auto [x, y] : cells) g.tiles.emplace_back(x, y, 1);
  return g;
}

class OutlineTest : public BoardFixture {
 protected:
  hotfix::Scene_Tilemapline& outline() { return *board.stilemapline; }
  // The masks each shown node's corner sprites name, by cell.
  std::map<std::pair<int, int>, CornerMasks> drawnMasks() {
    std::map<std::pair<int, int>, CornerMasks> out;
    for (const auto& node : outline().linelist) {
      // Nodes left over from a larger region stay in the list, so only those marked as shown
      // belong to the current outline.
      if (!node->isshow) continue;
      // The sprite numbers are the bits 1, 2, 4 and 8, while the masks are v1 to v4, in the same
      // order: top-left, top-right, bottom-left, bottom-right.
      out[{node->x, node->y}] = {maskOf(*node->linebox_1, "biankuang_1_"), maskOf(*node->linebox_2, "biankuang_2_"),
                                 maskOf(*node->linebox_4, "biankuang_4_"), maskOf(*node->linebox_8, "biankuang_8_")};
    }
    return out;
  }
  // Reads the mask back from the sprite's name: "biankuang_2_11" with the prefix "biankuang_2_"
  // gives 11. No sprite gives -1 and a sprite of another sheet -2, neither of which can equal a
  // real mask.
  static int maskOf(const engine::SpriteRenderer& corner, const std::string& prefix) {
    if (!corner.sprite()) return -1;
    const std::string& name = corner.sprite()->name();
    if (name.rfind(prefix, 0) != 0) return -2;
    return std::stoi(name.substr(prefix.size()));
  }
};

TEST_F(OutlineTest, EveryPatternOfTheFourCellsAroundAPointGivesItsMask) {
  // Around the point (1, 1): above-left (0, 1) is 8, above-right (1, 1) 4, below-left (0, 0) 2,
  // below-right (1, 0) 1. Each present cell sees that mask at the corner it has there.
  for (int mask = 0; mask < 16; ++mask) {
    // Mask 0 leaves the list empty and must draw nothing. Mask 9 has only (0, 1) and (1, 0), which
    // touch at the point alone, and both must still see 9.
    std::vector<std::pair<int, int>> cells;
    if (mask & 8) cells.push_back({0, 1});
    if (mask & 4) cells.push_back({1, 1});
    if (mask & 2) cells.push_back({0, 0});
    if (mask & 1) cells.push_back({1, 0});
    outline().drawline(region(0, 0, cells));
    const auto drawn = drawnMasks();
    // Checked before the lookups, since at() throws when a cell was not drawn.
    ASSERT_EQ(drawn.size(), cells.size()) << mask;
    if (mask & 8) {
      EXPECT_EQ(drawn.at({0, 1}).v4, mask) << mask;  // its bottom-right corner
    }
    if (mask & 4) {
      EXPECT_EQ(drawn.at({1, 1}).v3, mask) << mask;  // bottom-left
    }
    if (mask & 2) {
      EXPECT_EQ(drawn.at({0, 0}).v2, mask) << mask;  // top-right
    }
    if (mask & 1) {
      EXPECT_EQ(drawn.at({1, 0}).v1, mask) << mask;  // top-left
    }
  }
}

TEST_F(OutlineTest, EverySpriteAMaskNamesIsInItsSheet) {
  int found = 0;
  for (int bit : {1, 2, 4, 8}) {
    const std::string sheet = "biankuang_" + std::to_string(bit);
    for (int mask = 1; mask < 16; ++mask) {
      // A corner's mask always includes the cell the corner belongs to, so a sheet needs only the
      // masks that contain its own bit. That is 8 of them for each of the 4 sheets, 32 in all.
      if (!(mask & bit)) continue;
      auto sprite = FW::FC::Res->getSpriteSync(sheet, sheet + "_" + std::to_string(mask));
      ASSERT_NE(sprite, nullptr) << sheet << " " << mask;
      // A cell is one unit wide and is covered by four corner sprites, so each is half a unit
      // across.
      EXPECT_FLOAT_EQ(sprite->sizeInUnits().x, 0.5f) << "a quarter of a cell";
      ++found;
    }
  }
  EXPECT_EQ(found, 32);
}

TEST_F(OutlineTest, OutlinesOfAnLShapedAndAHoledRegion) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> cells;
    std::map<std::pair<int, int>, CornerMasks> expected;  // a sample of the cells, by hand
  };
  // A 3 x 3 block without its middle cell. The hole counts as outside: the top-right corner of (1,
  // 0) sees (2, 1) as 4, itself as 2 and (2, 0) as 1, which makes 7 and not 15.
  const std::vector<std::pair<int, int>> ring = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  // Cell (0, 0) of the L, worked by hand. Top-left: (0, 1) is 4 and itself 1, so 5. Top-right: (0,
  // 1) is 8, itself 2 and (1, 0) 1, so 11. Bottom-left: itself alone, 4. Bottom-right: itself 8
  // and (1, 0) 4, so 12. In the diagonal case the two cells meet at one point, where both see 4 +
  // 2 = 6.
  for (const Case& c : {Case{"L", {{0, 0}, {1, 0}, {0, 1}},
                             {{{0, 0}, {5, 11, 4, 12}}, {{1, 0}, {11, 2, 12, 8}}, {{0, 1}, {1, 2, 5, 11}}}},
                        Case{"ring", ring,
                             {{{0, 0}, {5, 11, 4, 12}},
                              {{1, 0}, {11, 7, 12, 12}},
                              {{0, 1}, {5, 14, 5, 11}},
                              {{2, 2}, {3, 2, 13, 10}}}},
                        Case{"one cell", {{0, 0}}, {{{0, 0}, {1, 2, 4, 8}}}},
                        Case{"diagonal", {{0, 0}, {1, 1}}, {{{0, 0}, {1, 6, 4, 8}}, {{1, 1}, {1, 2, 6, 8}}}}}) {
    // The region is placed away from the origin to show that the masks do not depend on its place.
    // The nodes carry picture coordinates, so the offset is added to each cell before it is looked
    // up.
    outline().drawline(region(3, 5, c.cells));
    const auto drawn = drawnMasks();
    ASSERT_EQ(drawn.size(), c.cells.size()) << c.name;
    for (const auto& [cell, masks] : c.expected) {
      const std::pair<int, int> placed{cell.first + 3, cell.second + 5};
      ASSERT_TRUE(drawn.count(placed)) << c.name;
      EXPECT_EQ(drawn.at(placed), masks) << c.name << " cell " << cell.first << "," << cell.second;
    }
  }
}

TEST_F(OutlineTest, ASmallerRegionHidesTheSurplusNodesAndTheyAreNoNeighbours) {
  std::vector<std::pair<int, int>> big;
  for (int i = 0; i < 20; ++i) big.push_back({i % 5, i / 5});
  outline().drawline(region(0, 0, big));
  // The remaining cell takes over the first node, and the other 19 are hidden. Those that stood at
  // (0, 1), (1, 1) and (1, 0) would turn its top-right mask from 2 into 15 if hidden nodes still
  // counted as neighbours.
  outline().drawline(region(0, 0, {{0, 0}}));
  ASSERT_EQ(outline().linelist.size(), 20u);
  for (std::size_t i = 1; i < 20; ++i) EXPECT_FALSE(outline().linelist[i]->go->activeSelf()) << i;
  EXPECT_EQ(drawnMasks().at({0, 0}), (CornerMasks{1, 2, 4, 8}));
  // No time is run before the check, so the nodes must stop counting as shown within the call
  // itself.
  outline().erasureline();
  EXPECT_TRUE(drawnMasks().empty());
}

}  // namespace
