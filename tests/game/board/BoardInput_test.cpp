// Rectangle input through the real pointer path: test-driver presses, moves and releases in
// screen pixels, through the main camera and the grid node, polled at the fixed step. Each test
// lays out a hand-made puzzle at the picture's corner. The first is a 5 x 2 puzzle:
//
//   row 1:  .  2  .  4  1        answers: (0,0)-(1,0) of 2, (0,1)-(1,1) of 2,
//   row 0:  2  .  .  .  1                 (2,0)-(3,1) of 4, two fixed boxes of 1
//
// The second is a 5 x 3 puzzle whose numbers all differ, each in its own colour:
//
//   row 2:  .  .  .  2  3        answers: (0,0)-(2,2) of 9 red, (3,0) a fixed 1 green,
//   row 1:  .  9  .  2  .                 (3,1)-(3,2) of 2 yellow, (4,0)-(4,2) of 3 blue
//   row 0:  .  .  .  1  .
//
// (the 2 of the second puzzle stands at (3,1); row 2 shows where its answer reaches).
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Tilemapline.h"
#include "game/screens/GameNewPlay.h"

namespace {

using boardtest::BoardFixture;
using engine::Vec2;

// A puzzle laid out by hand: its size, palette (entry 0 unused) and tiles.
struct HandPuzzle {
  int w = 0, h = 0;
  std::vector<smap::SArchiveColor> colors;
  std::vector<smap::SArchiveGameMapTile> tiles;  // x, y, colour, number, answer rectangle
};

const engine::Color kRed{0.9f, 0.3f, 0.2f, 1}, kBlue{0.2f, 0.5f, 0.9f, 1}, kGreen{0.3f, 0.8f, 0.3f, 1},
    kYellow{0.95f, 0.85f, 0.2f, 1};

smap::SArchiveColor paletteEntry(engine::Color c) { return {c.r, c.g, c.b, c.a}; }

HandPuzzle twoTwos() {
  return {5,
          2,
          {{0, 0, 0, 0}, paletteEntry(kRed), paletteEntry(kBlue)},
          {{0, 0, 1, 2, 1}, {1, 0, 1, 0, 1}, {2, 0, 2, 0, 2}, {3, 0, 2, 0, 2}, {4, 0, 1, 1, 4},
           {0, 1, 1, 0, 3}, {1, 1, 1, 2, 3}, {2, 1, 2, 0, 2}, {3, 1, 2, 4, 2}, {4, 1, 1, 1, 5}}};
}

HandPuzzle distinctNumbers() {
  HandPuzzle p{5, 3, {{0, 0, 0, 0}, paletteEntry(kRed), paletteEntry(kBlue), paletteEntry(kGreen), paletteEntry(kYellow)}, {}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) p.tiles.emplace_back(x, y, 1, x == 1 && y == 1 ? 9 : 0, 1);
    if (y == 0) p.tiles.emplace_back(3, 0, 3, 1, 2);
    if (y > 0) p.tiles.emplace_back(3, y, 4, y == 1 ? 2 : 0, 3);
    p.tiles.emplace_back(4, y, 2, y == 2 ? 3 : 0, 4);
  }
  return p;
}

// The centre of cell (x, y) in board units.
Vec2 c(int x, int y) { return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}; }

class HandPuzzleTest : public BoardFixture {
 protected:
  // A 9 x 7 picture with one region of the puzzle's size at its corner, already recorded, so that
  // the flow chooses nothing; the puzzle is laid out and play opened here, the fixed boxes down.
  void layOut(const HandPuzzle& p) {
    record = std::make_shared<smap::SArchiveMapData>();
    record->am = std::make_shared<smap::SArchiveMap>();
    record->am->w = 9;
    record->am->h = 7;
    record->am->colors = p.colors;
    smap::SArchiveMapGroup region;
    region.id = 1;
    region.w = p.w;
    region.h = p.h;
    for (const auto& t : p.tiles) region.tiles.emplace_back(t.x, t.y, t.color);
    record->am->groups.push_back(region);
    record->cglist = {1};
    record->allcount = record->finishcount = p.w * p.h;
    hotfix::GData::asmapdata = record;
    board.startgame(record);
    run(1.6f);
    puzzle.w = p.w;
    puzzle.h = p.h;
    puzzle.id = 1;
    puzzle.tiles = p.tiles;
    board.stilemapline->drawline(record->am->groups[0]);
    board.stile->drawtile(puzzle, board.colorlist);
    board.nextgroup = &record->am->groups[0];
    board.playing = true;
    board.animation->gotogroup(0, 0, record->am->groups[0]);
    run(1.1f);
    board.restart();
    soundsPlayed();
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
  // Press at the first point, a step at each further one; the box stays in progress.
  void pressAndMove(const std::vector<Vec2>& path) {
    pressAt(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) moveTo(path[i]);
  }
  void dragKept(std::vector<Vec2> path) {
    const int before = committedBoxes();
    pressAndMove(path);
    releaseHere();
    ASSERT_EQ(committedBoxes(), before + 1);
  }
  hotfix::SceneTileNode* tile(int x, int y) { return board.stile->getGameTile(x, y); }

  std::shared_ptr<smap::SArchiveMapData> record;
  smap::SArchiveGameMap puzzle;
};

class InputTest : public HandPuzzleTest {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    layOut(twoTwos());
  }
};

class NumbersTest : public HandPuzzleTest {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    layOut(distinctNumbers());
  }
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

TEST_F(InputTest, DuringTheTutorialOnlyTheHintedRectangleIsKeptUpToStep8) {
  hotfix::GArchive::config.newplay = false;
  struct Case {
    int step;
    bool otherKept;  // a right box other than the hinted one is kept
  };
  for (const Case& k : {Case{2, false}, Case{8, false}, Case{9, true}, Case{10, true}}) {
    SCOPED_TRACE("step " + std::to_string(k.step));
    board.restart();
    hotfix::GameNewPlay::step = k.step;
    board.tipsx = 0, board.tipsy = 1, board.tipex = 1, board.tipey = 1;  // the hint of the upper 2
    const int before = committedBoxes();
    pressAndMove({c(0, 0), c(1, 0)});
    releaseHere();
    EXPECT_EQ(committedBoxes(), before + (k.otherKept ? 1 : 0));
    hotfix::GameNewPlay::step = k.step;
    dragKept({c(0, 1), c(1, 1)});
  }
  hotfix::GameNewPlay::step = 0;
}

TEST_F(NumbersTest, EachBoxTakesTheNumberAndColourOfTheFirstNumberItCovers) {
  struct Case {
    const char* what;
    std::vector<Vec2> path;
    int number;
    engine::Color colour;
    bool error, kept;
  };
  for (const Case& k : {
           Case{"the 2", {c(3, 1), c(3, 2)}, 2, kYellow, false, true},
           Case{"the 3, drawn downward", {c(4, 2), c(4, 0)}, 3, kBlue, false, true},
           Case{"the 9", {c(0, 0), c(2, 2)}, 9, kRed, false, true},
           Case{"a press without a number takes the one reached", {c(3, 2), c(4, 2)}, 3, kBlue, false, false},
           Case{"9 and 2 in one row: the left one", {c(1, 1), c(3, 1)}, 9, kRed, true, false},
           Case{"from the 3 down onto the 2: the bottom row's", {c(4, 2), c(3, 1)}, 2, kYellow, true, false},
           Case{"no number", {c(0, 0), c(0, 2)}, 0, engine::Color::white(), false, false},
       }) {
    SCOPED_TRACE(k.what);
    board.restart();
    const int before = committedBoxes();
    pressAndMove(k.path);
    ASSERT_NE(board.box, nullptr);
    EXPECT_EQ(board.box->Textvalue, k.number);
    EXPECT_EQ(board.box->color, k.colour);
    EXPECT_EQ(board.box->icon->color(), k.colour) << "the box is drawn in its number's colour";
    EXPECT_EQ(board.box->iserror, k.error);
    releaseHere();
    EXPECT_EQ(committedBoxes(), before + (k.kept ? 1 : 0));
  }
}

TEST_F(NumbersTest, ADragStepWhoseRectangleCrossesACommittedBoxIsRefusedThoughItsEndIsFree) {
  struct Case {
    const char* what;
    std::vector<Vec2> committed;  // drawn and kept first
    Vec2 start, refused, accepted;
  };
  for (const Case& k : {
           Case{"across the fixed 1", {}, c(2, 0), c(4, 0), c(2, 2)},
           Case{"across a drawn 2", {c(3, 1), c(3, 2)}, c(2, 2), c(4, 2), c(2, 1)},
           Case{"from the 3 over the 2 and the fixed 1", {c(3, 1), c(3, 2)}, c(4, 0), c(2, 2), c(4, 2)},
       }) {
    SCOPED_TRACE(k.what);
    board.restart();
    if (!k.committed.empty()) dragKept(k.committed);
    pressAt(k.start);
    ASSERT_NE(board.box, nullptr);
    const hotfix::Scene_Box& b = *board.box;
    const int sx = static_cast<int>(k.start.x), sy = static_cast<int>(k.start.y);
    moveTo(k.refused);
    EXPECT_EQ((std::pair{b.drawex, b.drawey}), (std::pair{sx, sy})) << "the end cell stays";
    EXPECT_EQ(b.spanWidth() * b.spanHeight(), 1) << "the box did not grow";
    moveTo(k.accepted);
    EXPECT_EQ((std::pair{b.drawex, b.drawey}), (std::pair{static_cast<int>(k.accepted.x), static_cast<int>(k.accepted.y)}));
    releaseHere();
  }
}

TEST_F(NumbersTest, AnAmendFromEqualDistancesAnchorsAtTheEarlierCorner) {
  // Corners are compared in the order (start x, start y), (start x, end y), (end x, start y),
  // (end x, end y); a later corner at the same distance does not replace an earlier one.
  struct Case {
    const char* what;
    std::vector<Vec2> drawn;
    Vec2 pressed;
    int anchorx, anchory;
  };
  for (const Case& k : {
           Case{"the 9's centre, drawn up-right: all four alike", {c(0, 0), c(2, 2)}, c(1, 1), 0, 0},
           Case{"the 9's centre, drawn down-left", {c(2, 2), c(0, 0)}, c(1, 1), 2, 2},
           Case{"the 9's bottom edge: the upper corners tie", {c(0, 0), c(2, 2)}, c(1, 0), 0, 2},
           Case{"the 9's left edge: the right corners tie", {c(0, 0), c(2, 2)}, c(0, 1), 2, 0},
           Case{"the 3's middle, drawn upward", {c(4, 0), c(4, 2)}, c(4, 1), 4, 0},
           Case{"the 3's middle, drawn downward", {c(4, 2), c(4, 0)}, c(4, 1), 4, 2},
       }) {
    SCOPED_TRACE(k.what);
    board.restart();
    dragKept(k.drawn);
    pressAt(k.pressed);
    ASSERT_NE(board.box, nullptr);
    EXPECT_EQ((std::pair{board.box->drawsx, board.box->drawsy}), (std::pair{k.anchorx, k.anchory}));
    EXPECT_EQ((std::pair{board.box->drawex, board.box->drawey}),
              (std::pair{static_cast<int>(k.pressed.x), static_cast<int>(k.pressed.y)}));
    releaseHere();
  }
}

TEST_F(NumbersTest, AHintOutlinesOnlyAFreeNumberAndACommitTakesItAway) {
  dragKept({c(0, 0), c(2, 2)});
  dragKept({c(3, 1), c(3, 2)});
  // The 9, the 2 and the fixed 1 are covered: whatever the draw, the hint is the 3's answer.
  for (bool lowest : {true, false}) {
    SCOPED_TRACE(lowest ? "lowest draw" : "highest draw");
    class Draw : public engine::RandomSource {
     public:
      explicit Draw(bool low) : low_(low) {}
      int rangeInt(int min, int max) override { return low_ ? min : max - 1; }
      float rangeFloat(float min, float) override { return min; }

     private:
      bool low_;
    };
    engine::Random::setSource(std::make_unique<Draw>(lowest));
    board.showtips();
    EXPECT_EQ(board.tipsid, 4);
    EXPECT_EQ((std::vector<int>{board.tipsx, board.tipsy, board.tipex, board.tipey}), (std::vector<int>{4, 0, 4, 2}));
    EXPECT_TRUE(board.tipsbox->node()->activeSelf());
    EXPECT_EQ(board.tipsbox->size(), (Vec2{1, 3}));
  }
  engine::Random::setSource(nullptr);
  // A box dropped on release leaves the hint; a kept one takes it away.
  pressAndMove({c(4, 2), c(4, 1)});
  releaseHere();
  EXPECT_TRUE(board.tipsbox->node()->activeSelf());
  EXPECT_EQ(board.tipsid, 4);
  pressAndMove({c(4, 2), c(4, 0)});  // kept, and the last: the region is complete
  releaseHere();
  EXPECT_EQ(record->cglist, std::vector<int>{1});
  EXPECT_FALSE(board.tipsbox->node()->activeSelf());
  EXPECT_EQ(board.tipsid, 0);
}

TEST_F(NumbersTest, APressSoundsAndEveryReleaseOfABoxSoundsButAMissIsSilent) {
  struct Case {
    const char* what;
    std::vector<Vec2> before;  // a box kept first
    std::vector<Vec2> path;
    std::vector<std::string> sounds;
  };
  const std::vector<std::string> pressAndRelease{"active_tile", "move"};
  for (const Case& k : {
           Case{"a kept box", {}, {c(3, 1), c(3, 2)}, pressAndRelease},
           Case{"a dropped box", {}, {c(3, 1)}, pressAndRelease},
           Case{"an amended box", {c(4, 0), c(4, 2)}, {c(4, 0)}, pressAndRelease},
           Case{"a press off the region", {}, {{6.5f, 5.5f}, c(3, 1)}, {}},
           Case{"a press on the fixed box", {}, {c(3, 0), c(3, 1)}, {}},
       }) {
    SCOPED_TRACE(k.what);
    board.restart();
    if (!k.before.empty()) dragKept(k.before);
    soundsPlayed();
    pressAndMove(k.path);
    releaseHere();
    EXPECT_EQ(soundsPlayed(), k.sounds);
  }
}

}  // namespace
