// Candidate placements of a puzzle rectangle: their order and the fit test.
#include "puzzle/TileText.h"

#include <gtest/gtest.h>

#include <vector>

#include "puzzle/SGameMap.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::addRect;
using smap_test::mapFromRows;

// Lays numbered rectangles on small one-colour maps and checks which placements come back for the
// number tile. The first tests pin exact corners, order and counts; the table-driven ones change
// one tile or one size at a time. Every case starts from a fresh map, since numbers and marks are
// written into the tiles and a leftover would change the next result.
SGameMap openMap(int w, int h) {
  std::vector<std::string> rows(static_cast<size_t>(h), std::string(static_cast<size_t>(w), 'a'));
  return mapFromRows(rows);
}

TEST(TileText, PlacementsMoveRightThenUpAroundTheNumber) {
  SGameMap map = openMap(10, 10);
  // A 2 x 3 rectangle whose number tile is (5, 5): its tiles run from (5, 3).
  addRect(map, 5, 3, 2, 3, 4);
  // Tiles are listed row by row from (5, 3), two to a row, so index 4 opens the third row; the
  // grid is indexed [y][x].
  ASSERT_EQ(map.groups[0].getIndexGameTile(), &map.tiles[5][5]);
  std::vector<std::pair<int, int>> corners;
  for (const TileText& c : TileText::getTileTextList(map.groups[0], map)) {
    if (c.ex - c.sx == 2 && c.ey - c.sy == 3) corners.emplace_back(c.sx, c.sy);
  }
  EXPECT_EQ(corners, (std::vector<std::pair<int, int>>{{4, 3}, {5, 3}, {4, 4}, {5, 4}, {4, 5}, {5, 5}}));
  // Shapes in table order: 1 x 6, 6 x 1, 2 x 3, 3 x 2; the strips lose the placement that
  // would cross the edge at column or row 10.
  const auto list = TileText::getTileTextList(map.groups[0], map);
  // The strips give 5 placements each instead of 6, the two blocks 6 each: 5 + 5 + 6 + 6 = 22.
  ASSERT_EQ(list.size(), 22u);
  EXPECT_EQ(list.front(), TileText(5, 0, 6, 6));
  EXPECT_EQ(list.back(), TileText(5, 5, 8, 7));
}

TEST(TileText, NumberInTheBottomLeftCornerOfTheMap) {
  SGameMap map = openMap(4, 4);
  addRect(map, 0, 0, 2, 2, 0);
  for (const TileText& c : TileText::getTileTextList(map.groups[0], map)) {
    EXPECT_EQ(c.sx, 0);
    EXPECT_EQ(c.sy, 0);
  }
  // 1 x 4, 4 x 1 and 2 x 2 each have a single placement that holds (0, 0) without a negative
  // coordinate.
  EXPECT_EQ(TileText::getTileTextList(map.groups[0], map).size(), 3u);
}

TEST(TileText, FitTest) {
  struct Case {
    const char* name;
    void (*mark)(SGameMap&);
    bool fits;
  };
  const Case cases[] = {
      {"open tiles", [](SGameMap&) {}, true},
      {"another colour (colours are not compared)", [](SGameMap& m) { m.tiles[0][1].color = 2; }, true},
      {"a tile outside the region", [](SGameMap& m) { m.tiles[0][1].color = 0; }, false},
      {"a tile covered by another candidate", [](SGameMap& m) { m.tiles[0][1].usetext = 3; }, false},
      {"a mark of 0 or less is no cover", [](SGameMap& m) { m.tiles[0][1].usetext = -1; }, true},
      {"another number", [](SGameMap& m) { m.tiles[0][1].text = 2; }, false},
      {"the number tile itself, even marked", [](SGameMap& m) { m.tiles[0][0].usetext = 5; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = openMap(3, 1);
    map.tiles[0][0].text = 2;
    c.mark(map);
    // The candidate ends before column 2, so it covers just the number tile and the tile at column
    // 1 that the cases alter.
    EXPECT_EQ(TileText::cut(map.tiles[0][0], map, TileText(0, 0, 2, 1)), c.fits);
  }
  SGameMap map = openMap(3, 1);
  EXPECT_FALSE(TileText::cut(map.tiles[0][2], map, TileText(2, 0, 4, 1)));  // past the edge
}

TEST(TileText, CandidateCountsByRectangleSize) {
  struct Case {
    const char* name;
    int w, h;
    size_t expected;
  };
  const Case cases[] = {
      {"one tile: its number tile only, whatever the marks", 1, 1, 1},
      {"17 tiles: the 16-tile shapes", 17, 1, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SGameMap map = openMap(40, 40);
    addRect(map, 20, 20, c.w, c.h, 0);
    map.tiles[20][20].usetext = 9;
    // 17 is prime and a 17-long strip is not offered; 16 tiles form five shapes with 16 placements
    // each, 80 in all, and the map is wide enough to lose none.
    EXPECT_EQ(TileText::getTileTextList(map.groups[0], map).size(), c.expected);
  }
}

}  // namespace
}  // namespace smap
