#include "engine/ui/GridPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GridPlacement, FitsWholeColumnsIntoTheWidth) {
  // Pitches 360 (340 + 20) and 420 (400 + 20) as the pack and level lists use them.
  GridPlacement packs{{340, 340}, {20, 20}, {}};
  GridPlacement levels{{400, 400}, {20, 20}, {10, 10, 0, 0}};
  struct Case {
    const GridPlacement* grid;
    float width;
    int count;
    int columns;
  };
  const Case cases[] = {
      {&packs, 1400, 6, 3}, {&packs, 1060, 6, 3}, {&packs, 700, 6, 2}, {&packs, 339, 6, 1},
      {&packs, 1400, 2, 2},  // fewer cells than columns: only the cells count
      {&levels, 1400, 36, 3}, {&levels, 1259, 36, 2}, {&levels, 1260, 36, 3}, {&levels, 100, 36, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << " count " << c.count);
    EXPECT_EQ(c.grid->columns(c.width, c.count), c.columns);
  }
}

TEST(GridPlacement, FillsRowsFromTheTopLeft) {
  GridPlacement g{{100, 50}, {10, 5}, {7, 0, 3, 0}};
  g.fixedColumns = 2;
  EXPECT_EQ(g.cellTopLeft(0, 500, 5), (Vec2{7, -3}));
  EXPECT_EQ(g.cellTopLeft(1, 500, 5), (Vec2{117, -3}));
  EXPECT_EQ(g.cellTopLeft(2, 500, 5), (Vec2{7, -58}));
  EXPECT_EQ(g.cellTopLeft(4, 500, 5), (Vec2{7, -113}));
}

TEST(GridPlacement, CentresTheUsedColumns) {
  GridPlacement g{{300, 100}, {20, 20}, {}};
  g.align = GridAlign::Center;
  // 3 columns in 1000: 940 wide, 30 free on each side.
  EXPECT_EQ(g.cellTopLeft(0, 1000, 9).x, 30);
  // A single cell is centred on its own.
  EXPECT_EQ(g.cellTopLeft(0, 1000, 1).x, 350);
  g.align = GridAlign::Right;
  EXPECT_EQ(g.cellTopLeft(2, 1000, 9).x, 700);
}

}  // namespace
}  // namespace engine
