// Numbered tiles: colours of numbers free and covered, number sprites, surplus nodes, the pulse,
// pop-in and shrink timings on the test clock.
#include "game/board/Scene_Tile.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Log.h"

namespace {

using boardtest::BoardFixture;
using hotfix::SceneTileNode;

// A puzzle of `n` tiles in one row at (x0, y0), numbered by `numbers` (0: none), colour 1.
smap::SArchiveGameMap rowPuzzle(int x0, int y0, std::vector<int> numbers, int color = 1) {
  smap::SArchiveGameMap p;
  p.x = x0;
  p.y = y0;
  p.w = static_cast<int>(numbers.size());
  p.h = 1;
  // Each tile's last value is i + 1, so no two tiles of the row share it.
  for (int i = 0; i < p.w; ++i) p.tiles.emplace_back(i, 0, color, numbers[i], i + 1);
  return p;
}

class TileTest : public BoardFixture {
 protected:
  hotfix::Scene_Tile& tiles() { return *board.stile; }
  // Entry 0 is transparent and entry 1 is the colour rowPuzzle uses by default, so 1 is the
  // highest valid index.
  std::vector<engine::Color> palette{{0, 0, 0, 0}, {0.8f, 0.2f, 0.2f, 1}};
};

TEST(TileNumberColour, DarkColoursAreLightenedForTheirNumbers) {
  struct Case {
    engine::Color in, out;
  };
  // A dark colour gets 0.3 added to each of red, green and blue: 0.1 becomes 0.4, and black
  // becomes 0.3. Channels that sum to 0.5, as in (0.25, 0.25, 0), are already bright enough to
  // stay as they are.
  for (Case c : {Case{{0.1f, 0.1f, 0.1f, 1}, {0.4f, 0.4f, 0.4f, 1}}, Case{{0.25f, 0.25f, 0, 1}, {0.25f, 0.25f, 0, 1}},
                 Case{{0, 0, 0, 0.5f}, {0.3f, 0.3f, 0.3f, 0.5f}}, Case{{0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1}}}) {
    const engine::Color got = SceneTileNode::numberColor(c.in);
    EXPECT_NEAR(got.r, c.out.r, 1e-6f);
    EXPECT_NEAR(got.g, c.out.g, 1e-6f);
    EXPECT_NEAR(got.b, c.out.b, 1e-6f);
    // Alpha is passed through rather than computed, so it is compared exactly, and the
    // half-transparent case must keep its 0.5.
    EXPECT_EQ(got.a, c.out.a);
  }
}

TEST_F(TileTest, NumbersShowTheirSpriteAndTilesWithoutANumberShowNone) {
  tiles().drawtile(rowPuzzle(0, 0, {1, 16, 20, 0, 7}), palette);
  // Number n uses sprite n - 1, and numbers above 16 share the last one: 16 and 20 both give
  // textgroup_15, and 7 gives textgroup_6. Zero means the tile has no number.
  const char* expected[] = {"textgroup_0", "textgroup_15", "textgroup_15", nullptr, "textgroup_6"};
  for (int i = 0; i < 5; ++i) {
    const SceneTileNode& node = *tiles().tilelist[i];
    EXPECT_FALSE(node.icon->node()->activeSelf()) << i;  // the shape is the outline's job
    if (!expected[i]) {
      EXPECT_FALSE(node.text->node()->activeSelf()) << i;
      continue;
    }
    ASSERT_TRUE(node.text->node()->activeSelf()) << i;
    ASSERT_NE(node.text->sprite(), nullptr) << i;
    EXPECT_EQ(node.text->sprite()->name(), expected[i]) << i;
    EXPECT_EQ(node.text->color(), SceneTileNode::numberColor(palette[1])) << i;
  }
}

TEST_F(TileTest, SurplusNodesAreHiddenAndNeverFound) {
  // Six nodes are made first so that the two-tile puzzle below leaves four over. Nodes are kept
  // for reuse, which is why tilelist still holds six after the second draw.
  tiles().drawtile(rowPuzzle(0, 0, {2, 0, 0, 0, 3, 0}), palette);
  tiles().clear();
  tiles().drawtile(rowPuzzle(0, 0, {2, 0}), palette);
  ASSERT_EQ(tiles().tilelist.size(), 6u);
  EXPECT_NE(tiles().getGameTile(1, 0), nullptr);
  for (int x = 2; x < 6; ++x) {
    EXPECT_EQ(tiles().getGameTile(x, 0), nullptr) << x;
    EXPECT_FALSE(tiles().tilelist[x]->go->activeSelf()) << x;
  }
  // The shown tiles have no box on them yet. Hidden nodes must not count either way, or the empty
  // board below could not be complete.
  EXPECT_FALSE(tiles().iscomplete());
  tiles().clear();
  EXPECT_TRUE(tiles().iscomplete());  // nothing shown
}

TEST_F(TileTest, APaletteIndexOutsideThePaletteShowsWhiteAndIsLoggedOnce) {
  engine::LogCapture log;
  // Index 9 is past the two palette entries. Both tiles use it, yet one log line is expected, so
  // the message is given per index and not per tile.
  tiles().drawtile(rowPuzzle(0, 0, {2, 3}, 9), palette);
  EXPECT_EQ(tiles().tilelist[0]->color, engine::Color::white());
  EXPECT_EQ(tiles().tilelist[1]->color, engine::Color::white());
  EXPECT_EQ(boardtest::linesWith(log, "palette colour 9"), 1);
}

TEST_F(TileTest, CoveringTurnsANumberWhiteWithOnePulseAndFreeingRestoresIt) {
  tiles().drawtile(rowPuzzle(0, 0, {2, 0}), palette);
  // The pop-in drives the same scale as the pulse, so it has to be over before the pulse can be
  // measured.
  run(1.1f);
  SceneTileNode& node = *tiles().tilelist[0];
  ASSERT_EQ(node.go->localScale(), engine::Vec3(1, 1, 1));
  // The node only has to tell one box from another, so two plain boxes will do. They are locals,
  // and the last setBox(nullptr) leaves the node holding neither of them when they go.
  hotfix::Scene_Box a, b;
  node.setBox(&a);
  EXPECT_EQ(node.text->color(), engine::Color::white());
  run(0.3f);
  EXPECT_GT(node.go->localScale().x, 1.15f);  // near the pulse's peak of 1.2
  // By now 0.55 s have passed since the box was set, and the pulse has returned to exactly 1.
  run(0.25f);
  EXPECT_EQ(node.go->localScale(), engine::Vec3(1, 1, 1));
  node.setBox(&a);  // the same box: no new pulse
  // The check falls at the same 0.3 s at which the first pulse was near its peak, so a scale of
  // exactly 1 shows that none was started.
  run(0.3f);
  EXPECT_EQ(node.go->localScale(), engine::Vec3(1, 1, 1));
  node.setBox(&b);  // passing to another box pulses again
  run(0.3f);
  EXPECT_GT(node.go->localScale().x, 1.1f);
  node.setBox(nullptr);
  EXPECT_EQ(node.text->color(), SceneTileNode::numberColor(palette[1]));
}

TEST_F(TileTest, TilesPopInWithinOneSecondAndShrinkAwayWithinOneSecond) {
  tiles().drawtile(rowPuzzle(0, 0, {2, 0, 3, 0, 0, 4, 0, 0}), palette);
  for (const auto& node : tiles().tilelist) EXPECT_EQ(node->go->localScale(), engine::Vec3(0, 0, 0));
  // Pop-in delays are drawn at random, so the tiles do not finish together; one second covers the
  // longest delay and the growth after it.
  run(1.05f);
  for (const auto& node : tiles().tilelist) EXPECT_EQ(node->go->localScale(), engine::Vec3(1, 1, 1));
  tiles().erasuretile();
  // The tiles stop counting as shown at once, before the shrink has run, so game rules and
  // animation do not wait for each other.
  EXPECT_EQ(shownTiles(), 0);
  EXPECT_TRUE(tiles().tilelist[0]->go->activeSelf());  // still active, shrinking
  run(1.05f);
  for (const auto& node : tiles().tilelist) EXPECT_EQ(node->go->localScale(), engine::Vec3(0, 0, 0));
}

}  // namespace
