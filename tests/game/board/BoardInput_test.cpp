// Rectangle input through the real pointer path: test-driver presses, moves and releases in
// screen pixels, through the main camera and the grid node, polled at the fixed step. The
// region is a hand-made 5 x 2 puzzle at the picture's corner:
//
//   row 1:  .  2  .  4  1        answers: (0,0)-(1,0) of 2, (0,1)-(1,1) of 2,
//   row 0:  2  .  .  .  1                 (2,0)-(3,1) of 4, two fixed boxes of 1
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Tilemapline.h"
#include "game/screens/GameNewPlay.h"

namespace {

using boardtest::BoardFixture;
using engine::Vec2;

// Puts the hand-made puzzle in play and offers helpers that take board points in cell units, turn
// them into screen pixels and run one driver step per pointer event, so the board polls each event
// before the next replaces it.
class InputTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    record = std::make_shared<smap::SArchiveMapData>();
    record->am = std::make_shared<smap::SArchiveMap>();
    record->am->w = 9;
    record->am->h = 7;
    record->am->colors = {{0, 0, 0, 0}, {0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.5f, 0.9f, 1}};
    smap::SArchiveMapGroup region;
    region.id = 1;
    region.w = 5;
    region.h = 2;
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 5; ++x) region.tiles.emplace_back(x, y, 1);
    record->am->groups.push_back(region);
    record->cglist = {1};  // nothing for the flow to choose: the test lays out the puzzle itself
    // Equal to the region's ten tiles, which matches a picture that is already completed.
    record->allcount = record->finishcount = 10;
    hotfix::GData::asmapdata = record;
    board.startgame(record);
    run(1.6f);
    puzzle.w = 5;
    puzzle.h = 2;
    puzzle.id = 1;
    // Each tile is x, y, colour index, number and the index of its answer. The four tiles ending
    // in 2 form the rectangle (2,0)-(3,1), whose 4 sits on (3,1). The numbers 2 + 2 + 4 + 1 + 1
    // add up to the ten tiles.
    puzzle.tiles = {{0, 0, 1, 2, 1}, {1, 0, 1, 0, 1}, {2, 0, 2, 0, 2}, {3, 0, 2, 0, 2}, {4, 0, 1, 1, 4},
                    {0, 1, 1, 0, 3}, {1, 1, 1, 2, 3}, {2, 1, 2, 0, 2}, {3, 1, 2, 4, 2}, {4, 1, 1, 1, 5}};
    board.stilemapline->drawline(record->am->groups[0]);
    board.stile->drawtile(puzzle, board.colorlist);
    // Points into the record's own vector, so no group may be added to it from here on.
    board.nextgroup = &record->am->groups[0];
    board.playing = true;
    board.animation->gotogroup(0, 0, record->am->groups[0]);
    // Pixels are worked out from the grid node's transform at the moment of each event, so the
    // move to the region gets 1.1 s before the first press.
    run(1.1f);
    board.restart();
  }

  // Screen pixel of a board point in cell units.
  Vec2 at(float x, float y) { return screenOf(x, y); }

  void pressAt(Vec2 point) {
    driver.press(at(point.x, point.y));
    driver.step();
  }
  void moveTo(Vec2 point) {
    driver.moveTo(at(point.x, point.y));
    driver.step();
  }
  void releaseHere() {
    driver.release();
    driver.step();
  }
  // Needs a path of at least one point. It does not suit the drag that completes the region,
  // because that empties the committed list instead of adding one. A failed assertion here leaves
  // only this helper, not the calling test.
  void dragKept(std::vector<Vec2> path) {
    const int before = committedBoxes();
    pressAt(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) moveTo(path[i]);
    releaseHere();
    ASSERT_EQ(committedBoxes(), before + 1);
  }
  hotfix::SceneTileNode* tile(int x, int y) { return board.stile->getGameTile(x, y); }

  std::shared_ptr<smap::SArchiveMapData> record;
  smap::SArchiveGameMap puzzle;
};

TEST_F(InputTest, PressDragAndRelease) {
  struct Case {
    const char* what;
    std::vector<Vec2> before;  // a box committed first (amend cases)
    std::vector<Vec2> path;    // press at the first point, then moves
    bool inProgress;           // a box is being drawn after the last move
    // Compared only when a box is in progress; the zeros of the other cases are fillers.
    int endx, endy, number;
    bool error, kept;
  };
  const engine::Color red = record->am->colors.size() ? engine::Color(0.9f, 0.3f, 0.2f, 1) : engine::Color::white();
  // In the area case the drag covers (0,0)-(2,0), three tiles for a 2, hence the error. In the
  // failed amend the press takes the corner (3,1) and (2,0) stays put, so the move to (2,1) leaves
  // column 2 alone: no number, no error, but nothing to keep either.
  for (const Case& c : {
           Case{"an answer is kept", {}, {{0.5f, 0.5f}, {1.5f, 0.5f}}, true, 1, 0, 2, false, true},
           Case{"a press on a 2 without a drag fails", {}, {{0.5f, 0.5f}}, true, 0, 0, 2, false, false},
           Case{"a press on a fixed box does nothing", {}, {{4.5f, 0.5f}, {3.5f, 0.5f}}, false, 0, 0, 0, false, false},
           Case{"a press off the region does nothing", {}, {{6.5f, 5.5f}, {1.5f, 0.5f}}, false, 0, 0, 0, false, false},
           Case{"a number below its area is an error", {}, {{0.5f, 0.5f}, {2.5f, 0.5f}}, true, 2, 0, 2, true, false},
           Case{"two numbers: the first one's, and an error", {}, {{0.5f, 0.5f}, {1.5f, 1.5f}}, true, 1, 1, 2, true, false},
           Case{"a drag into a fixed box is refused, the next free step accepted", {},
                {{2.5f, 0.5f}, {3.5f, 0.5f}, {4.5f, 0.5f}, {4.5f, 1.5f}, {3.5f, 1.5f}}, true, 3, 1, 4, false, true},
           Case{"half a cell left of the grid is column 0", {}, {{-0.4f, 0.5f}, {1.5f, 0.5f}}, true, 1, 0, 2, false, true},
           Case{"more than a cell left of the grid is nothing", {}, {{-1.2f, 0.5f}, {1.5f, 0.5f}}, false, 0, 0, 0, false, false},
           Case{"a corner press keeps the box's size", {{2.5f, 0.5f}, {3.5f, 1.5f}}, {{2.5f, 0.5f}}, true, 2, 0, 4, false, true},
           Case{"a failed amend deletes the amended box", {{2.5f, 0.5f}, {3.5f, 1.5f}}, {{3.5f, 1.5f}, {2.5f, 1.5f}}, true, 2,
                1, 0, false, false},
       }) {
    SCOPED_TRACE(c.what);
    board.restart();
    if (!c.before.empty()) dragKept(c.before);
    // A press on a committed box takes it up again, so it is not counted here. With two fixed
    // boxes and the 4 committed, 3 - 1 = 2: a kept amend ends at 3, a failed one at 2.
    const int before = committedBoxes() - (c.before.empty() ? 0 : 1);
    pressAt(c.path.front());
    for (std::size_t i = 1; i < c.path.size(); ++i) moveTo(c.path[i]);
    ASSERT_EQ(board.box != nullptr, c.inProgress);
    if (board.box) {
      EXPECT_EQ(board.box->drawex, c.endx);
      EXPECT_EQ(board.box->drawey, c.endy);
      EXPECT_EQ(board.box->Textvalue, c.number);
      EXPECT_EQ(board.box->iserror, c.error);
      // Both 2s have colour index 1, the record's red, and the box shows it even while in error.
      if (c.number == 2) {
        EXPECT_EQ(board.box->color, red);
      }
    }
    // Remembered now because the release clears board.box.
    hotfix::Scene_Box* drawn = board.box;
    releaseHere();
    EXPECT_EQ(board.box, nullptr);
    EXPECT_EQ(committedBoxes(), before + (c.kept ? 1 : 0));
    if (drawn && !c.kept) {
      const auto& pool = board.sboxgroup->poollist;
      EXPECT_NE(std::find(pool.begin(), pool.end(), drawn), pool.end()) << "back in the reuse list";
      EXPECT_FALSE(drawn->go->activeSelf());
      // A tile still pointing at the dropped box would count as covered.
      for (const auto& t : board.stile->tilelist) EXPECT_NE(t->box, drawn);
    }
  }
}

TEST_F(InputTest, ABoxFromTheReuseListShowsNoErrorBeforeItsFirstDrag) {
  pressAt({0.5f, 0.5f});
  moveTo({2.5f, 0.5f});
  ASSERT_TRUE(board.box->iserror);
  releaseHere();
  // The upper 2 sits on (1,1), so a press on (0,1) alone covers no number and the expected value
  // is 0.
  pressAt({0.5f, 1.5f});
  ASSERT_NE(board.box, nullptr);
  EXPECT_FALSE(board.box->iserror);
  EXPECT_EQ(board.box->Textvalue, 0);
  releaseHere();
}

TEST_F(InputTest, CoveringEveryTileCompletesTheRegion) {
  dragKept({{0.5f, 0.5f}, {1.5f, 0.5f}});
  dragKept({{0.5f, 1.5f}, {1.5f, 1.5f}});
  EXPECT_TRUE(board.playing);
  // The last free tiles, dragged from the upper right corner to the lower left. With the two fixed
  // boxes, 2 + 2 + 4 + 2 covers all ten.
  pressAt({3.5f, 1.5f});
  moveTo({2.5f, 0.5f});
  releaseHere();
  EXPECT_FALSE(board.playing);
  EXPECT_EQ(committedBoxes(), 0);  // all back in the reuse list
  EXPECT_EQ(record->cglist, std::vector<int>{1});  // already recorded: not twice
}

TEST_F(InputTest, ARestartDuringADragReturnsTheBoxInProgress) {
  pressAt({0.5f, 0.5f});
  moveTo({1.5f, 0.5f});
  hotfix::Scene_Box* inProgress = board.box;
  ASSERT_NE(inProgress, nullptr);
  board.restart();
  EXPECT_EQ(board.box, nullptr);
  // Back in the reuse list, from which the restart's fixed boxes may take it again.
  const auto& pool = board.sboxgroup->poollist;
  const auto& committed = board.sboxgroup->boxlist;
  const bool inPool = std::find(pool.begin(), pool.end(), inProgress) != pool.end();
  const bool fixedAgain = std::find(committed.begin(), committed.end(), inProgress) != committed.end();
  EXPECT_TRUE(inPool || (fixedAgain && inProgress->aloneTile));
  engine::LogCapture log;
  releaseHere();  // the release finds no box
  board.restart();
  EXPECT_FALSE(log.contains("BUG"));
  // Each node under the parent must belong to exactly one list: a box lost from both would leave a
  // child too many, one held in both would be counted twice.
  EXPECT_EQ(board.boxgroup->childCount(), static_cast<int>(pool.size() + board.sboxgroup->boxlist.size()));
  for (auto* b : board.sboxgroup->boxlist) EXPECT_TRUE(b->go);
}

TEST_F(InputTest, AStrayNodeUnderTheBoxParentIsReportedAndDestroyed) {
  engine::Node* stray = driver.scene().createNode("stray", board.boxgroup.get());
  engine::LogCapture log;
  board.restart();
  EXPECT_TRUE(log.contains("错误节点数：1"));
  EXPECT_TRUE(log.contains("删除了一个节点"));
  // No step has run since the restart, so the node is only marked and can still be asked.
  EXPECT_TRUE(stray->isDestroyPending());
}

TEST_F(InputTest, DuringTheTutorialOnlyTheHintedRectangleIsKept) {
  hotfix::GArchive::config.newplay = false;
  hotfix::GameNewPlay::step = 2;
  board.tipsx = 0, board.tipsy = 1, board.tipex = 1, board.tipey = 1;  // the hint of the upper 2
  const int before = committedBoxes();
  // The lower 2 is a correct answer of the same size, so only the hint can be the reason it is
  // turned down.
  pressAt({0.5f, 0.5f});
  moveTo({1.5f, 0.5f});
  releaseHere();
  EXPECT_EQ(committedBoxes(), before);
  dragKept({{0.5f, 1.5f}, {1.5f, 1.5f}});
  // The step is static and the fixture's TearDown does not reset it, so it would carry over into
  // later tests.
  hotfix::GameNewPlay::step = 0;
}

}  // namespace
