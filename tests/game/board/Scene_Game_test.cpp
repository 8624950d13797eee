// The region flow on the test clock: timelines of the first region, of a record with completed
// regions, between regions and of the last region; the adjoin rule; generator arguments; hint,
// restart and the look toggle; and the board's mends (pending steps cancelled, a region recorded
// once, set-ups without a region).
#include "game/board/Scene_Game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Tilemapcomplete.h"
#include "game/board/Scene_Tilemapline.h"

namespace {

using boardtest::BoardFixture;
using hotfix::Scene_Game;

// Every draw gives the lowest value: the first open region, pop-ins without delay.
class LowestDraws : public engine::RandomSource {
 public:
  int rangeInt(int min, int) override { return min; }
  float rangeFloat(float min, float) override { return min; }
};

smap::SArchiveMapGroup cellGroup(int id, int x, int y) {
  smap::SArchiveMapGroup g;
  g.id = id;
  g.x = x;
  g.y = y;
  g.w = 1;
  g.h = 1;
  g.tiles.emplace_back(0, 0, 1);
  return g;
}

// A 9 x 7 picture of one-cell regions (each is one fixed box, completed as its play opens).
std::shared_ptr<smap::SArchiveMapData> cellRecord(std::vector<std::pair<int, int>> cells, std::vector<int> completed = {}) {
  auto record = std::make_shared<smap::SArchiveMapData>();
  record->am = std::make_shared<smap::SArchiveMap>();
  record->am->w = 9;
  record->am->h = 7;
  record->am->colors = {{0, 0, 0, 0}, {0.3f, 0.6f, 0.9f, 1}};
  int id = 0;
  for (auto [x, y] : cells) record->am->groups.push_back(cellGroup(++id, x, y));
  record->allcount = id;
  record->cglist = completed;
  record->finishcount = static_cast<int>(completed.size());
  hotfix::GData::asmapdata = record;
  return record;
}

class FlowTest : public BoardFixture {
 protected:
  void lowestDraws() { engine::Random::setSource(std::make_unique<LowestDraws>()); }
  int current() const { return board.nextgroup ? board.nextgroup->id : 0; }
};

TEST(RegionRules, GeneratorArgumentsFollowTheRegionSize) {
  const auto level = boardtest::levelParameters("lv1_1", 1);
  struct Case {
    int tiles, mincount, maxcount;
  };
  for (Case c : {Case{12, 5, 3}, Case{60, 11, 15}, Case{100, 17, 15}, Case{1, 5, 0}, Case{30, 6, 7}}) {
    EXPECT_EQ(Scene_Game::puzzleArguments(c.tiles, *level), (hotfix::PuzzleArguments{c.mincount, c.maxcount, 16, 3}))
        << c.tiles;
  }
  hotfix::LevelVO broken = *level;
  broken.tilecount = 0;  // no division by zero: the size sets no bound
  EXPECT_EQ(Scene_Game::puzzleArguments(100, broken).mincount, 5);
}

TEST(RegionRules, RegionsAdjoinWhenTheirBoundingBoxesTouchOrOverlap) {
  auto g = [](int x, int y, int w, int h) {
    smap::SArchiveMapGroup r;
    r.x = x, r.y = y, r.w = w, r.h = h;
    return r;
  };
  struct Case {
    smap::SArchiveMapGroup other;
    bool adjoins;
    const char* what;
  };
  const smap::SArchiveMapGroup a = g(2, 2, 3, 2);
  for (const Case& c : {Case{g(3, 3, 1, 1), true, "inside"}, Case{g(5, 2, 2, 2), true, "edge on the right"},
                        Case{g(0, 4, 2, 1), true, "corner above-left"}, Case{g(5, 4, 1, 1), true, "corner above-right"},
                        Case{g(6, 2, 1, 1), false, "a column apart"}, Case{g(2, 5, 3, 1), false, "a row apart"},
                        Case{g(0, 0, 1, 1), false, "diagonal gap"}}) {
    EXPECT_EQ(Scene_Game::adjoins(a, c.other), c.adjoins) << c.what;
    EXPECT_EQ(Scene_Game::adjoins(c.other, a), c.adjoins) << c.what;
  }
}

TEST_F(FlowTest, TheFirstRegionFollowsItsTimeline) {
  lowestDraws();
  auto record = cellRecord({{0, 0}, {6, 6}});
  board.startgame(record);
  EXPECT_EQ(current(), 1);  // drawn at once
  EXPECT_EQ(shownTiles(), 1);
  run(0.45f);
  EXPECT_EQ(committedBoxes(), 0);
  run(0.1f);  // 0.55: the fixed boxes are down
  EXPECT_EQ(committedBoxes(), 1);
  run(0.4f);  // 0.95: the camera still shows the whole picture
  EXPECT_FLOAT_EQ(gridScale(), 8.0f / 9.0f);
  run(1.5f);  // 2.45: moved, not yet in play
  EXPECT_NEAR(gridScale(), 1.0f, 1e-3f);
  EXPECT_TRUE(record->cglist.empty());
  run(0.1f);  // 2.55: play opened and the region of one fixed box was completed at once
  EXPECT_EQ(record->cglist, std::vector<int>{1});
  EXPECT_FALSE(board.playing);
}

TEST_F(FlowTest, ARecordWithCompletedRegionsWaitsForTheReveal) {
  lowestDraws();
  auto record = cellRecord({{0, 0}, {6, 6}}, {1});  // one cell to reveal: 0.5 s
  board.startgame(record);
  EXPECT_EQ(current(), 0);
  run(1.45f);
  EXPECT_EQ(current(), 0);
  EXPECT_EQ(board.Tilemapcomplete->tileCount(), 1u);
  run(0.1f);  // 1.55: the next region starts with the short wait
  EXPECT_EQ(current(), 2);
  run(0.4f);  // 1.95
  EXPECT_EQ(committedBoxes(), 0);
  run(0.1f);  // 2.05
  EXPECT_EQ(committedBoxes(), 1);
  run(1.4f);  // 3.45
  EXPECT_EQ(record->cglist.size(), 1u);
  run(0.1f);  // 3.55: in play and completed
  EXPECT_EQ(record->cglist, (std::vector<int>{1, 2}));
}

TEST_F(FlowTest, BetweenRegionsTheNextOneAdjoinsTheLastEvenAtACorner) {
  lowestDraws();
  // Region 1 at (0, 0); region 2 far away comes first in the record; region 3 touches region 1
  // only at a corner point and is the one that follows.
  auto record = cellRecord({{0, 0}, {7, 6}, {1, 1}});
  board.startgame(record);
  run(2.55f);  // region 1 completed at 2.5
  ASSERT_EQ(record->cglist, std::vector<int>{1});
  EXPECT_NEAR(gridScale(), 1.0f, 0.02f);  // the zoom-out has only begun
  run(1.0f);   // 3.55: zoomed out
  EXPECT_NEAR(gridScale(), 0.5f, 1e-4f);
  EXPECT_EQ(current(), 1);
  run(0.1f);  // 3.65: the next region, 1.1 s after the completion
  EXPECT_EQ(current(), 3);
  run(0.4f);  // 4.05
  EXPECT_EQ(committedBoxes(), 0);
  run(0.1f);  // 4.15
  EXPECT_EQ(committedBoxes(), 1);
  run(0.6f);  // 4.75
  EXPECT_EQ(record->cglist.size(), 1u);
  run(0.1f);  // 4.85: played 1.2 s after the start
  EXPECT_EQ(record->cglist, (std::vector<int>{1, 3}));
}

TEST_F(FlowTest, TheLastRegionCompletesTheLevelAndRecordsIt) {
  lowestDraws();
  auto record = cellRecord({{0, 0}, {4, 4}}, {2});
  board.startgame(record);
  run(3.55f);  // revealed 1.5 s, then 2.0 s to play
  ASSERT_EQ(record->cglist, (std::vector<int>{2, 1}));
  EXPECT_EQ(record->finishcount, 2);
  run(2.05f);  // the camera went out to the whole picture over 2 s
  EXPECT_FLOAT_EQ(gridScale(), 8.0f / 9.0f);
  EXPECT_EQ(gridPosition(), engine::Vec3(-4.5f * 8.0f / 9.0f, -3.5f * 8.0f / 9.0f, 0));
  EXPECT_EQ(board.pendingSteps(), 0);
  const auto finished = hotfix::GArchive::getBagConfigData(1, 12);
  EXPECT_NE(std::find(finished.idlist.begin(), finished.idlist.end(), 1), finished.idlist.end());
  hotfix::GArchive::mapdatas.clear();
  const auto saved = hotfix::GArchive::getArchiveMapData("lv1_1");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->cglist, (std::vector<int>{2, 1}));
}

TEST_F(FlowTest, ALevelWhoseRegionsAreAllRecordedIsFinishedAtSetUp) {
  // The game stopped after writing the level's record but before the records that say the
  // level is finished: opening it again finishes it instead of leaving nothing to play.
  lowestDraws();
  auto record = cellRecord({{0, 0}, {4, 4}}, {1, 2});
  ASSERT_FALSE(hotfix::GArchive::config.lvidlist.contains("lv1_1"));
  board.startgame(record);
  run(0.5f);
  EXPECT_FALSE(hotfix::GArchive::config.lvidlist.contains("lv1_1"));  // after the reveal only
  run(3.0f);
  EXPECT_EQ(current(), 0);
  EXPECT_FALSE(board.playing);
  EXPECT_EQ(record->cglist, (std::vector<int>{1, 2}));
  EXPECT_TRUE(hotfix::GArchive::config.lvidlist.contains("lv1_1"));
  const auto finished = hotfix::GArchive::getBagConfigData(1, 12);
  EXPECT_NE(std::find(finished.idlist.begin(), finished.idlist.end(), 1), finished.idlist.end());
  EXPECT_EQ(board.pendingSteps(), 0);
}

TEST_F(FlowTest, ASetUpCancelsTheStepsOfTheEarlierOne) {
  lowestDraws();
  auto first = cellRecord({{0, 0}, {5, 5}});
  board.startgame(first);
  run(1.0f);
  auto second = cellRecord({{2, 2}, {6, 6}}, {1});
  board.startgame(second);  // the first set-up's camera move and play step must not run
  run(1.45f);
  EXPECT_EQ(current(), 0);
  EXPECT_TRUE(first->cglist.empty());
  EXPECT_EQ(shownTiles(), 0);
  run(2.2f);
  EXPECT_TRUE(first->cglist.empty());
  EXPECT_EQ(second->cglist, (std::vector<int>{1, 2}));  // each region once
}

TEST_F(FlowTest, HidingTheBoardCancelsItsStepsAndEndsPlay) {
  lowestDraws();
  auto record = cellRecord({{0, 0}, {5, 5}});
  board.startgame(record);
  run(0.3f);
  board.setActive(false);
  EXPECT_FALSE(board.grid->node()->activeSelf());
  EXPECT_EQ(board.pendingSteps(), 0);
  run(4.0f);
  EXPECT_TRUE(record->cglist.empty());
  EXPECT_FALSE(board.playing);
  EXPECT_EQ(committedBoxes(), 0);
}

TEST_F(FlowTest, ARegionIsRecordedOnlyOnce) {
  lowestDraws();
  auto record = cellRecord({{0, 0}, {5, 5}});
  board.startgame(record);
  run(2.55f);
  ASSERT_EQ(record->cglist, std::vector<int>{1});
  // Out of play the check stops at its first test and starts nothing.
  const int pending = board.pendingSteps();
  board.gamecanend();
  EXPECT_EQ(board.pendingSteps(), pending);
  // To reach the record itself, play is opened again on the finished region: it is still the
  // current one and its tiles are gone, so every shown tile counts as covered.
  board.playing = true;
  ASSERT_EQ(current(), 1);
  ASSERT_TRUE(board.stile->iscomplete());
  board.gamecanend();
  EXPECT_EQ(record->cglist, std::vector<int>{1});
  EXPECT_EQ(record->finishcount, 1);
  hotfix::GArchive::mapdatas.clear();
  const auto saved = hotfix::GArchive::getArchiveMapData("lv1_1");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->cglist, std::vector<int>{1}) << "the record written again lists it once";
}

TEST_F(FlowTest, SetUpsWithoutARegionShowThePictureAndAcceptNothing) {
  struct Case {
    std::shared_ptr<smap::SArchiveMapData> record;
    const char* what;
  };
  auto noMap = std::make_shared<smap::SArchiveMapData>();
  engine::LogCapture log;
  for (const Case& c : {Case{cellRecord({}), "no regions"}, Case{cellRecord({{0, 0}}, {1}), "all completed"},
                        Case{noMap, "no region map"}, Case{nullptr, "no record"}}) {
    board.startgame(c.record);
    run(3.0f);
    EXPECT_EQ(current(), 0) << c.what;
    EXPECT_FALSE(board.playing) << c.what;
    board.lookGame();  // no current region: nothing moves
    board.showtips();
    board.restart();
    run(2.0f);
    EXPECT_EQ(committedBoxes(), 0) << c.what;
  }
  EXPECT_TRUE(log.contains("region map"));
}

TEST_F(FlowTest, ABrokenSetUpAfterAPlayedRegionForgetsThatRegion) {
  lowestDraws();
  board.startgame(cellRecord({{0, 0}, {5, 5}}));
  run(1.0f);
  ASSERT_EQ(current(), 1);
  hotfix::GData::asmapdata.reset();
  board.startgame(nullptr);  // the earlier record is gone with its regions
  EXPECT_EQ(current(), 0);
  EXPECT_TRUE(board.grouplist.empty());
  board.lookGame();
  run(2.0f);
  EXPECT_FALSE(board.playing);
}

TEST_F(FlowTest, LookModeRevealsTheWholePictureAndPlaysNothing) {
  auto record = packageRecord("lv1_1");
  board.lookgame(record);
  run(3.0f);
  EXPECT_EQ(current(), 0);
  EXPECT_FALSE(board.playing);
  std::size_t cells = 0;
  for (const auto& g : record->am->groups) cells += g.tiles.size();
  EXPECT_EQ(board.Tilemapcomplete->tileCount(), cells);
  board.showtips();
  EXPECT_FALSE(board.tipsbox->node()->activeSelf());
}

class PlayTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    record = packageRecord("lv1_1");
    ASSERT_NE(record, nullptr);
    board.startgame(record);
    run(2.6f);
    ASSERT_TRUE(board.playing);
  }
  // The shown tiles of one answer rectangle.
  std::vector<const hotfix::SceneTileNode*> answer(int tips) {
    std::vector<const hotfix::SceneTileNode*> out;
    for (const auto& t : board.stile->tilelist)
      if (t->isshow && t->data && t->data->tips == tips) out.push_back(t.get());
    return out;
  }
  std::shared_ptr<smap::SArchiveMapData> record;
};

TEST_F(PlayTest, AHintOutlinesTheAnswerOfAFreeNumber) {
  board.showtips();
  ASSERT_NE(board.tipsid, 0);
  ASSERT_TRUE(board.tipsbox->node()->activeSelf());
  const auto cells = answer(board.tipsid);
  int number = 0;
  for (const auto* t : cells) {
    EXPECT_GE(t->x, board.tipsx);
    EXPECT_LE(t->x, board.tipex);
    EXPECT_GE(t->y, board.tipsy);
    EXPECT_LE(t->y, board.tipey);
    number = std::max(number, t->txt);
    EXPECT_EQ(t->box, nullptr);
  }
  const int w = board.tipex - board.tipsx + 1, h = board.tipey - board.tipsy + 1;
  EXPECT_EQ(w * h, number);
  EXPECT_EQ(static_cast<int>(cells.size()), number);
  EXPECT_EQ(board.tipsbox->size(), engine::Vec2(static_cast<float>(w), static_cast<float>(h)));
  EXPECT_EQ(board.tipsbox->node()->localPosition(),
            engine::Vec3(static_cast<float>(board.tipsx) + w * 0.5f, static_cast<float>(board.tipsy) + h * 0.5f, 0));
  board.removetips();
  EXPECT_FALSE(board.tipsbox->node()->activeSelf());
  EXPECT_EQ(board.tipsid, 0);
  EXPECT_EQ(board.tipex - board.tipsx + 1, w);  // the rectangle is kept
}

TEST_F(PlayTest, RestartPutsBackOnlyTheFixedBoxes) {
  const int fixed = committedBoxes();
  board.showtips();
  const auto cells = answer(board.tipsid);
  drag({cellCentre(board.tipsx, board.tipsy), cellCentre(board.tipex, board.tipey)});
  ASSERT_EQ(committedBoxes(), fixed + 1);
  for (const auto* t : cells) EXPECT_NE(t->box, nullptr);
  board.restart();
  EXPECT_EQ(committedBoxes(), fixed);
  for (const auto* t : cells) {
    EXPECT_EQ(t->box, nullptr);
    if (t->txt > 0) {
      EXPECT_EQ(t->text->color(), t->textcolor);
    }
  }
  for (const auto& t : board.stile->tilelist) {
    if (t->isshow && t->txt == 1) {
      EXPECT_NE(t->box, nullptr);
    }
  }
}

TEST_F(PlayTest, TheLookToggleGoesOutToThePictureIn2SecondsAndBackAfterAWait) {
  const float region = gridScale();
  const engine::Vec3 inPlay = gridPosition();
  const float whole = board.animation->pview;
  const engine::Vec3 picture{-board.animation->drawcentrex * whole, -board.animation->drawcentrey * whole, 0};
  ASSERT_GT(region - whole, 0.1f) << "the region is shown larger than the whole picture";
  // How far the view is from the region (0) to the whole picture (1), read from the scale; the
  // position must have gone as far, both moves sharing their timing and easing.
  auto progress = [&](const char* when) {
    const float p = (region - gridScale()) / (region - whole);
    EXPECT_NEAR(gridPosition().x, inPlay.x + (picture.x - inPlay.x) * p, 1e-3f) << when;
    EXPECT_NEAR(gridPosition().y, inPlay.y + (picture.y - inPlay.y) * p, 1e-3f) << when;
    return p;
  };
  // The moves ease in and out: halfway through their time they are halfway there (within a frame).
  constexpr float kFrame = 0.03f;
  board.lookAll();
  run(1.0f);
  EXPECT_NEAR(progress("out: after 1 s"), 0.5f, kFrame);
  run(1.02f);
  EXPECT_NEAR(progress("out: after 2 s"), 1.0f, 1e-5f) << "the whole picture";
  board.lookGame();
  run(0.48f);
  EXPECT_NEAR(progress("back: during the wait"), 1.0f, 1e-5f) << "still the whole picture";
  run(0.77f);  // 1.25 s: the 0.5 s wait and half of the 1.5 s move
  EXPECT_NEAR(progress("back: after 1.25 s"), 0.5f, kFrame);
  run(0.77f);
  EXPECT_NEAR(progress("back: after 2 s"), 0.0f, 1e-5f) << "the region in play";

  // Back while the move out still runs: the board ends on the region.
  board.lookAll();
  run(1.0f);
  board.lookGame();
  run(2.05f);
  EXPECT_NEAR(progress("back during the move out"), 0.0f, 1e-5f);
}

}  // namespace
