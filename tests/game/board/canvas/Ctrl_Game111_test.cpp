// The canvas board's view: registration by the test, the palette and origin of the picture,
// the test button's region draw, centring, the finished picture and the cases that stop with a
// log line.
#include "game/board/canvas/Ctrl_Game111.h"

#include <gtest/gtest.h>


#include "engine/platform/Log.h"
#include "engine/util/Random.h"
#include "puzzle/SRandom.h"
#include "framework/FView.h"
#include "game/data/GValue.h"
#include "game/data/Tools.h"
#include "tests/game/board/BoardFixture.h"
#include "tests/game/board/canvas/CanvasFixture.h"
#include "tests/game/board/canvas/CanvasPuzzle.h"
#include "tests/common/UiPoint.h"

namespace canvastest {
namespace {

// Answers every integer draw with the highest or the lowest value of its range.
class EdgeDraws : public engine::RandomSource {
 public:
  explicit EdgeDraws(bool highest) : highest_(highest) {}
  // The upper bound is exclusive, as the max - 1 shows: a draw over (1, 3) gives 2 when the
  // highest is asked for and 1 otherwise. The view's region draw can thus be pinned to either end
  // of its range without searching for a seed.
  int rangeInt(int min, int max) override { return highest_ ? max - 1 : min; }
  float rangeFloat(float min, float) override { return min; }

 private:
  bool highest_;
};

// The first level's record, cut with the home view's constant level parameters.
std::shared_ptr<smap::SArchiveMapData> firstLevelRecord() {
  return hotfix::Tools::creategamedata(*boardtest::levelParameters("lv1_1", 1));
}

// The inherited SetUp registers the view but leaves it closed and clears the level record, so each
// test sets GData::asmapdata first, if it needs one, and then opens the view itself.
class CanvasView : public CanvasFixture {};

TEST_F(CanvasView, UsesTheGameScreensLayerAndTemplateAndStaysOutOfTheRegistry) {
  EXPECT_EQ(view->layer, hotfix::GValue::Layer_game);
  EXPECT_EQ(view->template_, "ViewGame");
  EXPECT_EQ(view->indexid, 1);
  openView();
  EXPECT_NE(view->gamecomplete, nullptr);
  // The play area runs on the very node the view holds as its gamegroup, so moving that node moves
  // the tiles and the pointer mapping together.
  EXPECT_EQ(view->gamegroup.get(), view->gameplay->go.get());
  EXPECT_NE(view->gameplay->gameboxgroup.get(), nullptr);
}

TEST_F(CanvasView, OpeningLoadsThePicturesOriginAndPalette) {
  hotfix::GData::asmapdata = smallRecord();
  engine::LogCapture log;
  openView();
  // The origin is the centre of cell (0, 0) when the picture is centred on its parent. With 64
  // units a cell, the 6 x 5 record gives x = -192 + 32 = -160 and y = -160 + 32 = -128.
  EXPECT_EQ(view->orgin, (engine::Vec2{-160, -128}));
  ASSERT_EQ(view->colorlist.size(), 3u);
  EXPECT_EQ(view->colorlist[2], (engine::Color{0.2f, 0.4f, 0.85f, 1}));
  EXPECT_EQ(view->gamecomplete->colorlist, view->colorlist);
  EXPECT_TRUE(log.contains("Count:  0"));
}

TEST_F(CanvasView, TheTestButtonDrawsARegionBelowTheHighestIdAndCentresIt) {
  hotfix::GData::asmapdata = firstLevelRecord();
  ASSERT_NE(hotfix::GData::asmapdata, nullptr);
  const auto& groups = hotfix::GData::asmapdata->am->groups;
  // With fewer than three groups the highest and the lowest draw would both give region 1, and the
  // two cases below could not be told apart.
  ASSERT_GE(groups.size(), 3u);
  openView();
  struct Case {
    bool highest;
    int region;
  };
  for (const Case c : {Case{true, static_cast<int>(groups.size()) - 1}, Case{false, 1}}) {
    // Only the engine's random source is swapped, and only around the click. The puzzle generator
    // draws from smap::SRandom, which keeps the fixture's seeded source, so the chosen region
    // changes while puzzle generation stays repeatable.
    auto previous = engine::Random::setSource(std::make_unique<EdgeDraws>(c.highest));
    view->ButtonTest->onClick.invoke();
    engine::Random::setSource(std::move(previous));
    EXPECT_EQ(view->indexid, c.region);
    const auto& puzzle = hotfix::GData::asmapdata->gamemap;
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->id, c.region);
    EXPECT_EQ(view->gameplay->agmap, puzzle);
    EXPECT_EQ(view->gameplay->tilelist.size(), puzzle->tiles.size());
    const float W = static_cast<float>(hotfix::GData::asmapdata->am->w);
    const float H = static_cast<float>(hotfix::GData::asmapdata->am->h);
    const engine::Vec3 at = view->group->localPosition();
    // The group moves by the distance from the region's centre to the picture's centre, in cells
    // of 64 units. A region with x = 0 and w = 3 in a picture 6 wide has its centre at 1.5 against
    // 3, so the group moves 64 * 1.5 = 96 to the right.
    EXPECT_FLOAT_EQ(at.x, 64 * (W / 2 - (static_cast<float>(puzzle->w) / 2 + static_cast<float>(puzzle->x))));
    EXPECT_FLOAT_EQ(at.y, 64 * (H / 2 - (static_cast<float>(puzzle->h) / 2 + static_cast<float>(puzzle->y))));
  }
}

TEST_F(CanvasView, ALayoutThatCannotBeMadeStopsWithALogLine) {
  struct Case {
    const char* name;
    bool loadPalette;
    int region;
    const char* logged;
  };
  const Case cases[] = {
      {"no palette loaded", false, 1, "palette"},
      {"no puzzle from the generator", true, 3, "no puzzle for region 3"},
      {"no such region", true, 9, "no region 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record for each case starts without a gamemap, so the null check at the end can't be
    // met or spoiled by an earlier case.
    auto record = smallRecord();
    // 2 x 2 checks of two colours over 12 x 14: with the puzzle draws of seed 1 the generator
    // proves no puzzle in its four attempts.
    smap::SArchiveMapGroup hopeless;
    hopeless.id = 3;
    hopeless.w = 12;
    hopeless.h = 14;
    for (int y = 0; y < 14; ++y) {
      // Halving x and y makes the blocks: (0, 0) and (1, 1) get colour 1, (2, 0) gets 1 + 1 % 2 =
      // 2, and (2, 2) gets 1 + 2 % 2 = 1 again.
      for (int x = 0; x < 12; ++x) hopeless.tiles.emplace_back(x, y, 1 + (x / 2 + y / 2) % 2);
    }
    record->am->groups.push_back(hopeless);
    hotfix::GData::asmapdata = record;
    if (!view->isOpen()) openView();
    // Opening the view already loads the palette, so it has to be cleared after openView for the
    // first case to lack one. The other cases load it again through createmap, because the view
    // stays open from the first case on and openView is not repeated.
    view->colorlist.clear();
    if (c.loadPalette) view->createmap();
    view->indexid = c.region;
    engine::LogCapture log;
    // The generator's failure on region 3 depends on the draws it gets, so every case starts a new
    // source of seed 1 in place of the fixture's seed 5. The old source goes back right after the
    // call.
    auto previous = smap::SRandom::setSource(std::make_shared<SeededPuzzleDraws>(1));
    // Called directly instead of through the test button, whose click would draw a region of its
    // own and overwrite the indexid set above.
    const bool made = view->createplaymap();
    smap::SRandom::setSource(previous);
    EXPECT_FALSE(made);
    EXPECT_TRUE(log.contains(c.logged)) << (log.texts().empty() ? "" : log.texts()[0]);
    EXPECT_EQ(record->gamemap, nullptr);
    EXPECT_TRUE(view->gameplay->tilelist.empty());
    view->move();  // nothing to centre
    EXPECT_EQ(view->group->localPosition(), engine::Vec3{});
  }
}

TEST_F(CanvasView, TheTestButtonWithoutALevelRecordDoesNothing) {
  openView();
  engine::LogCapture log;
  view->ButtonTest->onClick.invoke();
  EXPECT_TRUE(view->gameplay->tilelist.empty());
  // The capture begins after the view is open, so lines logged by the opening are not counted; the
  // click itself must log exactly one.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(CanvasView, ThePauseButtonClosesTheViewForTheLevelList) {
  openView();
  engine::LogCapture log;
  view->ButtonPause->onClick.invoke();
  EXPECT_FALSE(view->isOpen());
  EXPECT_TRUE(log.contains("Ctrl_Level")) << "the level list is asked for (not registered here)";
}

TEST_F(CanvasView, TheFinishedPicturePaintsCellsInRegionOrderAndSkipsThoseWithoutNode) {
  auto record = smallRecord();
  hotfix::GData::asmapdata = record;
  openView();
  hotfix::Ctrl_GameComplete& complete = *view->gamecomplete;
  struct Case {
    int allcount;
    std::size_t nodes;
  };
  // The record holds 12 + 3 = 15 cells. A count of 13 leaves the last two cells without a node,
  // and 20 leaves five nodes without a cell. Running all three on one view also checks that the
  // list shrinks and grows again between calls.
  for (const Case c : {Case{15, 15}, Case{13, 13}, Case{20, 20}}) {
    SCOPED_TRACE(c.allcount);
    // The number of nodes follows allcount, not the tiles in the groups, which is why changing
    // this field alone is enough to make the two disagree.
    record->allcount = c.allcount;
    complete.createallcompletetile();
    ASSERT_EQ(complete.completelist.size(), c.nodes);
    complete.setAllMapTile();
    // Cell 12 is region 2's first cell, at picture (0, 4); 13 and 14 follow it.
    for (std::size_t i = 0; i < std::min<std::size_t>(c.nodes, 15); ++i) {
      const hotfix::Ctrl_ImageCompleteTile& node = *complete.completelist[i];
      const int region = i < 12 ? 1 : 2;
      // Region 1 is 4 wide and starts at picture cell (1, 1), so cell 5 lies at px = 1 + 5 % 4 = 2
      // and py = 1 + 5 / 4 = 2, which puts its node at (-32, 0).
      const int px = i < 12 ? 1 + static_cast<int>(i) % 4 : static_cast<int>(i) - 12;
      const int py = i < 12 ? 1 + static_cast<int>(i) / 4 : 4;
      EXPECT_EQ(node.groupid, region) << i;
      EXPECT_EQ(node.go->localPosition(), (engine::Vec3{-160.0f + 64 * static_cast<float>(px),
                                                        -128.0f + 64 * static_cast<float>(py), 0}))
          << i;
    }
    EXPECT_EQ(complete.completelist[12]->icon->color(), view->colorlist[2]);
  }
}

TEST_F(CanvasView, APaletteIndexOutsideThePaletteShowsWhite) {
  auto record = smallRecord();
  // The palette has three entries, so 7 is past its end; the -1 further down tests the other side.
  // The first goes through the finished picture and the second through the play area's number
  // text, as each looks its colour up separately.
  record->am->groups[0].tiles[0].color = 7;
  hotfix::GData::asmapdata = record;
  openView();
  view->gamecomplete->createallcompletetile();
  view->gamecomplete->setAllMapTile();
  EXPECT_EQ(view->gamecomplete->completelist[0]->icon->color(), engine::Color::white());
  auto puzzle = smallPuzzle();
  puzzle->tiles[0].color = -1;
  view->gameplay->CreateGamePlay(puzzle, view->orgin, view->colorlist);
  EXPECT_EQ(view->gameplay->tilelist[0]->Textvalue->color(), engine::Color::white());
}

TEST_F(CanvasView, AFirstLevelRegionInPlayOverItsFinishedPicture) {
  hotfix::GData::asmapdata = firstLevelRecord();
  openView();
  view->gamecomplete->createallcompletetile();
  view->gamecomplete->setAllMapTile();
  view->ButtonTest->onClick.invoke();
  const auto& puzzle = *hotfix::GData::asmapdata->gamemap;
  // Draw the answer rectangle of the first number that is not 1, and start a wrong one.
  for (const auto& t : puzzle.tiles) {
    // Cells without a number hold 0, and a 1 is already covered by a fixed box that refuses a
    // press, so neither can start a stroke.
    if (t.text < 2) continue;
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    // Cells of one answer rectangle share the same tips value, so the smallest and largest x and y
    // among them are its opposite corners.
    for (const auto& u : puzzle.tiles) {
      if (u.tips != t.tips) continue;
      x0 = std::min(x0, u.x), y0 = std::min(y0, u.y), x1 = std::max(x1, u.x), y1 = std::max(y1, u.y);
    }
    stroke({{x0 + puzzle.x, y0 + puzzle.y}, {x1 + puzzle.x, y1 + puzzle.y}});
    break;
  }
  EXPECT_GE(view->gameplay->boxlist.size(), 1u);
  driver.steps(3);
  // Beside the region in play, every cell of the finished picture on screen shows its palette
  // colour; the picture's nodes hold the cells region by region, in the record's order.
  const engine::Bitmap frame = screenshot("canvas_lv1_1_region.png");
  const smap::SArchiveMap& map = *hotfix::GData::asmapdata->am;
  const auto& cells = view->gamecomplete->completelist;
  std::size_t next = 0;
  int seen = 0;
  for (const auto& g : map.groups) {
    for (const auto& c : g.tiles) {
      ASSERT_LT(next, cells.size());
      // The index advances before any of the skips below. Moving it after them would pair every
      // later cell with the wrong node.
      const hotfix::Ctrl_ImageCompleteTile* cell = cells[next++];
      if (g.id == puzzle.id) continue;
      const auto at = testsupport::uiScreenPoint(*cell->go);
      ASSERT_TRUE(at.has_value());
      // Centring the chosen region can push other parts of the picture off the 540 x 960 frame,
      // where there is no pixel to read.
      if (at->x < 0 || at->y < 0 || at->x >= kWidth || at->y >= kHeight) continue;
      ++seen;
      const smap::SArchiveColor& want = map.colors.at(static_cast<std::size_t>(c.color));
      const engine::Rgba8 p = testsupport::pixelAt(frame, *at);
      EXPECT_LE(testsupport::colourDistance(p, engine::toRgba8({want.r, want.g, want.b, 1})), 12)
          << "cell " << c.x + g.x << ", " << c.y + g.y << " shows " << int(p.r) << " " << int(p.g) << " " << int(p.b);
    }
  }
  // Guards against a pass without evidence: if nearly all cells were skipped as off screen, the
  // loop above would have compared almost nothing.
  EXPECT_GT(seen, 100);
}

}  // namespace
}  // namespace canvastest

namespace canvastest {
namespace {

TEST_F(CanvasView, OpensOverTheGameScreensOwnTemplateWithoutItsNodes) {
  // The package's "ViewGame" is the game screen's: it holds none of the canvas's own nodes.
  FW::FC::Res = std::make_unique<FW::BundleRes>(package, driver.scene());
  // The resources are swapped before open, since the view takes its template at that point and not
  // at registration. TearDown puts the earlier source back over this one.
  hotfix::GData::asmapdata = smallRecord();
  view->open();
  ASSERT_TRUE(view->isOpen());
  EXPECT_FALSE(view->group);
  EXPECT_FALSE(view->gamegroup);
  view->indexid = 1;
  // With group and gamegroup unset, laying out and centring must still run through. The tiles are
  // laid regardless, 4 x 3 = 12 for region 1.
  view->createplaymap();
  view->move();
  driver.step();
  EXPECT_EQ(view->gameplay->tilelist.size(), 12u);
  view->ButtonPause->onClick.invoke();
  EXPECT_FALSE(view->isOpen());
}

}  // namespace
}  // namespace canvastest
