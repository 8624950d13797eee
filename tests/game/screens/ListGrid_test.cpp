// The grid arithmetic of the pack and level lists, the percentage text of a pack and the
// whole-number picture scale of the screens.
#include "game/screens/ListGrid.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_BagNode.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/PictureFit.h"

namespace {

using hotfix::Ctrl_Bag;
using hotfix::Ctrl_Level;

// One row for both lists: a number of entries and a width go in, the expected columns and total
// height come out.
struct GridCase {
  const char* name;
  int count;
  float width;
  int columns;
  float height;
};

TEST(ListGrid, PackListHeights) {
  // Heights are 200 plus 360 for each row: 7 packs in 3 columns need 3 rows, 200 + 3 x 360 = 1280.
  // Three columns fit from 3 x 360 - 20 = 1060. Without a column the height stays 200. The
  // infinite width is held to the largest int, and 2147483647 / 360 gives 5965232 columns.
  const GridCase cases[] = {
      {"6 packs, 1400 wide", 6, 1400, 3, 920},
      {"6 packs, 1060 wide", 6, 1060, 3, 920},
      {"6 packs, 700 wide", 6, 700, 2, 1280},
      {"7 packs, 3 columns", 7, 1400, 3, 1280},
      {"4 packs, 720 wide", 4, 720, 2, 920},
      {"a fraction of a unit is dropped", 6, 339.9f, 0, 200},
      {"narrower than one column", 6, 339, 0, 200},
      {"no packs", 0, 1400, 3, 200},
      {"a width that is not a number", 6, std::numeric_limits<float>::quiet_NaN(), 0, 200},
      {"a negative width", 6, -500, 0, 200},
      {"an infinite width", 6, std::numeric_limits<float>::infinity(), 5965232, 560},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ctrl_Bag::columns(c.width), c.columns);
    EXPECT_EQ(Ctrl_Bag::gridHeight(c.count, c.width), c.height);
  }
}

TEST(ListGrid, LevelListHeights) {
  // Here a row and a column take 420 each, with no allowance of 20: 1260 is exactly 3 columns, and
  // 37 levels need 13 rows, 200 + 13 x 420 = 5660.
  const GridCase cases[] = {
      {"36 levels, 1400 wide", 36, 1400, 3, 5240},
      {"36 levels, 1000 wide", 36, 1000, 2, 7760},
      {"37 levels, 3 columns", 37, 1400, 3, 5660},
      {"12 levels, 1260 wide", 12, 1260, 3, 1880},
      {"narrower than one column", 36, 419, 0, 200},
      {"an infinite width", 36, std::numeric_limits<float>::infinity(), 5113056, 620},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Ctrl_Level::columns(c.width), c.columns);
    EXPECT_EQ(Ctrl_Level::gridHeight(c.count, c.width), c.height);
  }
}

TEST(ListGrid, PackPercentages) {
  struct Case {
    int done, count;
    const char* text;
  };
  // 35 of 36 is 97.2 and shows as 97%. A count of 0 gives 0% without dividing, and the last case
  // would overflow if multiplied by 100 in 32 bits.
  for (Case c : {Case{9, 36, "25%"}, Case{35, 36, "97%"}, Case{36, 36, "100%"}, Case{0, 12, "0%"}, Case{1, 12, "8%"},
                 Case{3, 0, "0%"}, Case{2147483647, 2147483647, "100%"}}) {
    EXPECT_EQ(hotfix::Ctrl_BagNode::percentText(c.done, c.count), c.text) << c.done << " of " << c.count;
  }
}

TEST(PictureFit, WholeNumberScales) {
  struct Case {
    int w, h, boxW, boxH, k;
  };
  // The smaller of the two whole quotients wins: 21 x 21 in 500 x 700 gives 23 and 33, so 23. A
  // picture larger than the box, or with a side of 0 or less, gives 0.
  for (Case c : {Case{16, 16, 320, 320, 20}, Case{21, 21, 320, 320, 15}, Case{30, 12, 320, 320, 10},
                 Case{21, 21, 500, 700, 23}, Case{600, 600, 500, 700, 0}, Case{21, 21, 800, 800, 38},
                 Case{32, 20, 800, 800, 25}, Case{801, 10, 800, 800, 0}, Case{0, 10, 800, 800, 0},
                 Case{10, -1, 800, 800, 0}}) {
    EXPECT_EQ(hotfix::PictureFit::wholeScale(c.w, c.h, c.boxW, c.boxH), c.k)
        << c.w << " x " << c.h << " in " << c.boxW << " x " << c.boxH;
  }
}

}  // namespace
