// The canvas board's play area: lay-out, pointer to cell, and the press, drag and release rules
// driven through the real pointer path.
#include "game/board/canvas/Ctrl_GamePlay.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "tests/game/board/canvas/CanvasFixture.h"
#include "tests/game/board/canvas/CanvasPuzzle.h"

namespace canvastest {
namespace {

using hotfix::Ctrl_GameSelectBox;
using hotfix::Ctrl_GameTile;

// Every test here starts with the hand-made puzzle laid out and one box present, the fixed one on
// the blue 1. The helpers take puzzle-relative cells and add the region's offset (1, 1), while the
// play area itself works in picture cells.
class CanvasPlay : public CanvasFixture {
 protected:
  void SetUp() override {
    CanvasFixture::SetUp();
    // Has to follow the base SetUp, which resets the record to null, and come before openView,
    // which fills the origin and palette that CreateGamePlay is given below.
    hotfix::GData::asmapdata = smallRecord();
    openView();
    play = view->gameplay.get();
    play->CreateGamePlay(smallPuzzle(), view->orgin, view->colorlist);
    hotfix::GData::asmapdata->gamemap = play->agmap;
    // For this puzzle the centring offset is zero, 64 * (3 - (2 + 1)) across and 64 * (2.5 - (1.5
    // + 1)) up, so tile positions can be compared with the plain origin.
    view->move();
    driver.step();
  }
  // The tile and committed box at a puzzle-relative cell.
  Ctrl_GameTile* tile(int x, int y) { return play->getGameTile(x + 1, y + 1); }
  Ctrl_GameSelectBox* committed(int x, int y) { return play->getGameBox(x + 1, y + 1); }
  // A stroke through puzzle-relative cells.
  void strokeAt(std::vector<std::pair<int, int>> cells) {
    for (auto& c : cells) c = {c.first + 1, c.second + 1};
    stroke(cells);
  }
  // The tile under the fixed box counts as well, so 1 means that nothing drawn was kept and 12
  // means that the puzzle is full.
  int boxedTiles() {
    int n = 0;
    for (auto* t : play->tilelist) n += t->box ? 1 : 0;
    return n;
  }

  hotfix::Ctrl_GamePlay* play = nullptr;
};

TEST_F(CanvasPlay, LaysOutOneCellAndOneTilePerPuzzleTileWithFixedBoxesOnOnes) {
  ASSERT_EQ(play->linelist.size(), 12u);
  ASSERT_EQ(play->tilelist.size(), 12u);
  const engine::Vec2 orgin = view->orgin;
  EXPECT_EQ(orgin, (engine::Vec2{-32 * 5, -32 * 4}));
  for (std::size_t i = 0; i < 12; ++i) {
    const auto& t = play->agmap->tiles[i];
    Ctrl_GameTile& node = *play->tilelist[i];
    EXPECT_EQ(node.tiledata.x, t.x);
    const engine::Vec3 at = node.go->localPosition();
    // The + 1 turns the puzzle-relative x into a picture cell: the tile at x = 3 lies at -160 + 64
    // * 4 = 96.
    EXPECT_EQ(at.x, orgin.x + 64 * static_cast<float>(t.x + 1)) << i;
    EXPECT_EQ(at.y, orgin.y + 64 * static_cast<float>(t.y + 1)) << i;
    EXPECT_EQ(play->linelist[i]->go->localPosition(), at) << i;
    EXPECT_EQ(node.Textvalue->text(), t.text > 0 ? std::to_string(t.text) : "");
    EXPECT_EQ(node.Textvalue->color(), view->colorlist[static_cast<std::size_t>(t.color)]);
    // Holds for all twelve tiles, including the one that already belongs to the fixed box.
    EXPECT_FALSE(node.ImageIcon->node()->activeSelf());
  }
  ASSERT_EQ(play->boxlist.size(), 1u);
  Ctrl_GameSelectBox* fixed = play->boxlist[0];
  EXPECT_TRUE(fixed->aloneTile);
  EXPECT_EQ(committed(3, 0), fixed);
  EXPECT_EQ(tile(3, 0)->box, fixed);
  EXPECT_EQ(fixed->ImageIcon->color(), view->colorlist[2]);
  EXPECT_EQ(tile(3, 0)->Textvalue->color(), view->colorlist[2]) << "the number keeps its colour when boxed";
}

TEST_F(CanvasPlay, ALayoutOfFewerTilesReturnsSurplusNodesFromTheFront) {
  auto smaller = smallPuzzle();
  smaller->tiles.resize(4);  // the bottom row only
  // A copy of the node pointers, needed because the next layout changes tilelist in place.
  std::vector<Ctrl_GameTile*> before = play->tilelist;
  play->CreateGamePlay(smaller, view->orgin, view->colorlist);
  ASSERT_EQ(play->tilelist.size(), 4u);
  // Going from twelve tiles to four gives back the first eight nodes and reuses the last four in
  // their old order. The reused nodes must carry the new tile data, which the lookup of the 3 at
  // picture cell (1, 1) confirms below.
  EXPECT_EQ(play->tilelist, std::vector<Ctrl_GameTile*>(before.end() - 4, before.end()));
  EXPECT_EQ(play->linelist.size(), 4u);
  ASSERT_EQ(play->boxlist.size(), 1u) << "boxes laid afresh";
  EXPECT_EQ(play->getGameTile(1, 1)->text, 3);
}

TEST_F(CanvasPlay, PointsOfThePlayAreaMapToPictureCells) {
  struct Case {
    engine::Vec2 point;
    std::pair<int, int> cell;
  };
  // Half the picture's size: 6 x 5 cells of 64 units reach from (-192, -160) to (192, 160) around
  // the centre.
  const float hw = 6 * 32, hh = 5 * 32;
  const Case cases[] = {
      {{hw, hh}, {6, 5}},          // the top right corner itself: one past the last cell
      {{-hw, -hh}, {0, 0}},
      {{0, 0}, {3, 2}},
      {{-hw + 63.9f, -hh}, {0, 0}},
      {{-hw + 64, -hh + 64}, {1, 1}},
      {{hw + 0.5f, 0}, {-1, -1}},
      {{0, -hh - 0.5f}, {-1, -1}},
  };
  // The point is shifted by the half size, divided by 64 and cut to a whole cell: (0, 0) gives 192
  // / 64 = 3 and 160 / 64 = 2.5, hence (3, 2). Both edges count as inside, and beyond them the
  // answer is (-1, -1).
  for (const Case& c : cases) EXPECT_EQ(play->getMousePoint(c.point), c.cell) << c.point.x << ", " << c.point.y;
  EXPECT_EQ(play->getMouseInTile(screenOfCell(2, 3)), (std::pair<int, int>{2, 3}));
}

TEST_F(CanvasPlay, ARightRectangleIsKeptAndItsTilesTakeItOnRelease) {
  strokeAt({{0, 0}, {1, 0}, {2, 0}});
  ASSERT_EQ(play->boxlist.size(), 2u);
  Ctrl_GameSelectBox* b = committed(1, 0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Textvalue, 3);
  EXPECT_EQ(b->color, view->colorlist[1]);
  // The start is inclusive and the end exclusive, in picture cells. Puzzle cells 0 to 2 of row 0
  // are picture cells 1 to 3 of row 1, which makes 1, 1 and 4, 2.
  EXPECT_EQ((std::vector<int>{b->sx, b->sy, b->ex, b->ey}), (std::vector<int>{1, 1, 4, 2}));
  for (int x = 0; x < 3; ++x) EXPECT_EQ(tile(x, 0)->box, b);
  EXPECT_EQ(tile(0, 0)->ImageIcon->color(), view->colorlist[1]);
  EXPECT_EQ(play->box, nullptr);
}

TEST_F(CanvasPlay, TilesTakeTheBoxOnlyOnRelease) {
  const engine::Vec2 start = screenOfCell(1, 1);
  driver.press(start);
  driver.step();
  driver.moveTo(screenOfCell(3, 1));
  driver.step();
  ASSERT_NE(play->box, nullptr);
  EXPECT_EQ(play->box->spanWidth(), 3);
  // While the button is down the box has its full span, yet the tiles under it stay free. A lookup
  // by tile therefore can't find a box in progress; only play->box can.
  EXPECT_EQ(tile(0, 0)->box, nullptr);
  // The image is 2 units smaller than the cells it spans, in each direction: 64 * 3 - 2 = 190 by
  // 64 - 2 = 62.
  EXPECT_EQ(play->box->ImageIcon->node()->getComponent<engine::RectTransform>()->size(),
            (engine::Vec2{64 * 3 - 2, 62}));
  driver.release();
  driver.step();
  EXPECT_EQ(tile(0, 0)->box, committed(0, 0));
}

TEST_F(CanvasPlay, RefusedPressesAndDragStepsLeaveEverythingAsItWas) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> cells;  // puzzle-relative
  };
  const Case cases[] = {
      {"a press on the fixed box", {{3, 0}, {3, 1}}},
      {"a press off the region", {{-1, 0}, {0, 0}}},
      {"a press outside the picture", {{-2, -2}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    strokeAt(c.cells);
    // The one box left is the fixed one. A refused press must start nothing, even though the
    // second cell of two of these strokes would be a free tile.
    EXPECT_EQ(play->boxlist.size(), 1u);
    EXPECT_EQ(boxedTiles(), 1);
  }
  // A drag step across a committed box, onto a cell without a tile or outside the picture is
  // ignored and the box keeps its last accepted cell; the next free step is taken at once.
  strokeAt({{0, 0}, {1, 0}, {2, 0}});
  driver.press(screenOfCell(2, 2));  // puzzle (1, 1)
  driver.step();
  auto moveAndRead = [&](int x, int y) {
    driver.moveTo(screenOfCell(static_cast<float>(x + 1), static_cast<float>(y + 1)));
    driver.step();
    // drawex and drawey are the picture cell of the moving corner, so taking 1 from each gives a
    // puzzle-relative cell to compare.
    return std::pair{play->box->drawex - 1, play->box->drawey - 1};
  };
  ASSERT_NE(play->box, nullptr);
  EXPECT_EQ(moveAndRead(1, 2), (std::pair{1, 2}));
  EXPECT_EQ(moveAndRead(1, 0), (std::pair{1, 2})) << "across the committed 3";
  EXPECT_EQ(moveAndRead(-1, 1), (std::pair{1, 2})) << "a picture cell without a tile";
  EXPECT_EQ(moveAndRead(-1, 5), (std::pair{1, 2})) << "outside the picture";
  EXPECT_EQ(moveAndRead(0, 2), (std::pair{0, 2}));
  driver.release();
  driver.step();
}

TEST_F(CanvasPlay, ADragStepWhoseRectangleCrossesACommittedBoxIsRefusedThoughItsEndIsFree) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> committed;  // drawn and kept first (puzzle-relative)
    // In the first case the end (0, 0) is free, but the rectangle from (2, 2) covers the blue 4's
    // cells. In the second, (3, 1) is free, but the rectangle from (2, 0) takes in the fixed 1 at
    // (3, 0). Checking just the end cell would accept both.
    std::pair<int, int> start, refused, accepted;
  };
  const Case cases[] = {
      {"across the blue 4 to the 3's free corner", {{0, 1}, {1, 2}}, {2, 2}, {0, 0}, {2, 0}},
      {"across the fixed 1 to a free cell above it", {}, {2, 0}, {3, 1}, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new layout removes the boxes kept by the case before, so each case begins with only the
    // fixed box.
    play->CreateGamePlay(smallPuzzle(), view->orgin, view->colorlist);
    if (!c.committed.empty()) strokeAt(c.committed);
    const std::size_t kept = play->boxlist.size();
    auto cellPoint = [&](std::pair<int, int> p) {
      return screenOfCell(static_cast<float>(p.first + 1), static_cast<float>(p.second + 1));
    };
    driver.press(cellPoint(c.start));
    driver.step();
    ASSERT_NE(play->box, nullptr);
    const Ctrl_GameSelectBox& b = *play->box;
    driver.moveTo(cellPoint(c.refused));
    driver.step();
    EXPECT_EQ((std::pair{b.drawex - 1, b.drawey - 1}), c.start) << "the moving cell stays";
    EXPECT_EQ(b.spanWidth() * b.spanHeight(), 1) << "the box did not grow";
    driver.moveTo(cellPoint(c.accepted));
    driver.step();
    EXPECT_EQ((std::pair{b.drawex - 1, b.drawey - 1}), c.accepted);
    driver.release();
    driver.step();
    // The accepted strokes don't survive the release either: the first covers three cells and the
    // second two, each holding the red 4, so number and area differ and the count stays as it was.
    EXPECT_EQ(play->boxlist.size(), kept);
  }
}

TEST_F(CanvasPlay, AnAmendFromEqualDistancesAnchorsAtTheEarlierCorner) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> drawn;
    int anchorx;  // puzzle-relative; the 3 lies in row 0
  };
  // Both strokes cover the same three cells and differ only in direction, so the expected anchor
  // shows that the tie is settled by the corner where the drawing began and not by the left one.
  for (const Case& c : {Case{"drawn to the right", {{0, 0}, {2, 0}}, 0}, Case{"drawn to the left", {{2, 0}, {0, 0}}, 2}}) {
    SCOPED_TRACE(c.what);
    play->CreateGamePlay(smallPuzzle(), view->orgin, view->colorlist);
    strokeAt(c.drawn);
    ASSERT_NE(committed(1, 0), nullptr);
    driver.press(screenOfCell(2, 1));  // the middle of the 3: both ends as far
    driver.step();
    ASSERT_NE(play->box, nullptr);
    EXPECT_EQ((std::pair{play->box->drawsx - 1, play->box->drawsy - 1}), (std::pair{c.anchorx, 0}));
    // The pressed cell becomes the moving corner at once, which leaves a box two cells wide before
    // any drag.
    EXPECT_EQ((std::pair{play->box->drawex - 1, play->box->drawey - 1}), (std::pair{1, 0}));
    driver.release();
    driver.step();
  }
}

TEST_F(CanvasPlay, ErrorsAndRectanglesThatDoNotFitAreDroppedOnRelease) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> cells;
    // The error shows during the drag when the box holds two numbers or its area has passed its
    // number, as with 3 over four cells. An area still below the number, or no number at all,
    // shows nothing, but the box is dropped on release all the same.
    bool errorWhileDrawn;
  };
  const Case cases[] = {
      {"two numbers", {{1, 1}, {2, 2}}, true},
      {"a number below its area", {{0, 0}, {1, 1}}, true},  // 3 over 2 x 2
      {"a number above its area", {{1, 2}, {1, 1}}, false},                 // 4 over 2
      {"no number", {{0, 1}, {0, 2}}, false},
      {"a press without a drag", {{1, 2}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::pair<int, int>> picture;
    for (auto [x, y] : c.cells) picture.push_back({x + 1, y + 1});
    driver.press(screenOfCell(static_cast<float>(picture[0].first), static_cast<float>(picture[0].second)));
    driver.step();
    for (std::size_t i = 1; i < picture.size(); ++i) {
      driver.moveTo(screenOfCell(static_cast<float>(picture[i].first), static_cast<float>(picture[i].second)));
      driver.step();
    }
    ASSERT_NE(play->box, nullptr);
    // Kept in a local because play->box is null after the release, while the last checks still
    // look at this same box.
    Ctrl_GameSelectBox* drawn = play->box;
    EXPECT_EQ(drawn->iserror, c.errorWhileDrawn);
    EXPECT_EQ(drawn->Imageerror->node()->activeSelf(), c.errorWhileDrawn);
    driver.release();
    driver.step();
    EXPECT_EQ(play->box, nullptr);
    EXPECT_EQ(play->boxlist.size(), 1u);
    EXPECT_EQ(boxedTiles(), 1);
    EXPECT_FALSE(drawn->iserror) << "back in the pool, cleared";
    EXPECT_FALSE(drawn->Imageerror->node()->activeSelf());
  }
}

TEST_F(CanvasPlay, ABoxWithTwoNumbersTakesTheFirstFromTheBottomLeft) {
  driver.press(screenOfCell(2, 3));  // blue 4 at puzzle (1, 2)
  driver.step();
  driver.moveTo(screenOfCell(3, 2));  // spans red 4 at puzzle (2, 1)
  driver.step();
  ASSERT_NE(play->box, nullptr);
  // Both numbers are 4, so this value alone can't tell which was taken; the colour below does,
  // being the red of the tile in the lower row.
  EXPECT_EQ(play->box->Textvalue, 4);
  EXPECT_EQ(play->box->color, view->colorlist[1]) << "row 1 comes before row 2";
  EXPECT_TRUE(play->box->iserror);
  driver.release();
  driver.step();
}

TEST_F(CanvasPlay, AmendingReanchorsAtTheFarthestCorner) {
  strokeAt({{0, 0}, {2, 0}});
  Ctrl_GameSelectBox* b = committed(0, 0);
  ASSERT_NE(b, nullptr);

  // A press on a corner keeps the size: released at once, it is kept again.
  driver.press(screenOfCell(3, 1));
  driver.step();
  // Amending picks up the committed box itself instead of making a new one, so the pointer stays
  // the same through press and release.
  EXPECT_EQ(play->box, b);
  EXPECT_EQ(tile(0, 0)->box, nullptr) << "its tiles are freed at the press";
  // The press is on the right end, so the farthest corner is the left one: the anchor is picture
  // cell 1, the moving corner cell 3, and the width remains 3.
  EXPECT_EQ((std::pair{b->drawsx, b->drawex}), (std::pair{1, 3}));
  driver.release();
  driver.step();
  EXPECT_EQ(committed(0, 0), b);
  EXPECT_EQ(tile(2, 0)->box, b);

  // A press inside shrinks it to the farthest corner at once; released without a drag, its
  // number (kept from before) no longer equals its area, so it goes back to the pool.
  driver.press(screenOfCell(2, 1));
  driver.step();
  // Picture cell (2, 1) is the middle of the box. The anchor stays at (1, 1) and the moving corner
  // jumps to the press, so the area falls from 3 to 2.
  EXPECT_EQ((std::vector<int>{b->drawsx, b->drawsy, b->drawex, b->drawey}), (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(b->Textvalue, 3);
  driver.release();
  driver.step();
  EXPECT_EQ(play->boxlist.size(), 1u);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(tile(x, 0)->box, nullptr);
}

TEST_F(CanvasPlay, TheEndCheckLogsOnceEveryTileIsBoxed) {
  engine::LogCapture log;
  strokeAt({{0, 0}, {2, 0}});
  strokeAt({{0, 1}, {1, 2}});
  EXPECT_FALSE(log.contains("游戏结束"));
  strokeAt({{2, 1}, {3, 2}});
  // The three strokes cover 3 + 4 + 4 tiles, and the fixed box adds the twelfth.
  EXPECT_EQ(boxedTiles(), 12);
  // Comparing the whole log, not searching it, proves that the line appears once and that the
  // earlier strokes logged nothing.
  EXPECT_EQ(log.texts(), std::vector<std::string>{"游戏结束"});
  // Each cell is tinted with its box's colour: away from the number in its middle, it lies much
  // nearer that colour than the window's background beside the picture does.
  const engine::Bitmap frame = screenshot("canvas_small_solved.png");
  const engine::Rgba8 background = testsupport::pixelAt(frame, screenOfCell(5, 0));  // no tile there
  for (const Ctrl_GameTile* t : play->tilelist) {
    const float x = static_cast<float>(t->tiledata.x + 1), y = static_cast<float>(t->tiledata.y + 1);
    // A quarter of a cell is 16 units, so the sample is taken left of and below the centre, away
    // from the number's glyph but still inside the box.
    const engine::Rgba8 p = testsupport::pixelAt(frame, screenOfCell(x - 0.25f, y - 0.25f));
    const engine::Rgba8 box = engine::toRgba8(t->box->color);
    // The margin of 60 keeps a faint tint from passing: the cell has to be clearly nearer to the
    // box colour, not just slightly nearer than the background.
    EXPECT_LT(testsupport::colourDistance(p, box), testsupport::colourDistance(background, box) - 60)
        << "cell " << x << ", " << y << " shows " << int(p.r) << " " << int(p.g) << " " << int(p.b);
  }
}

TEST_F(CanvasPlay, ANewLayoutTakesBackTheBoxInProgress) {
  driver.press(screenOfCell(1, 2));
  driver.step();
  ASSERT_NE(play->box, nullptr);
  // The layout happens with the button still held. It must clear the press state as well as the
  // box, or the polling in the next fixed step would go on dragging a box that has been given
  // back.
  play->CreateGamePlay(smallPuzzle(), view->orgin, view->colorlist);
  EXPECT_EQ(play->box, nullptr);
  EXPECT_FALSE(play->mouseIsDown);
  driver.release();
  driver.step();
  // The release arrives after the new layout and finds no box to commit, so only the newly laid
  // fixed box remains.
  EXPECT_EQ(play->boxlist.size(), 1u);
}

}  // namespace
}  // namespace canvastest
