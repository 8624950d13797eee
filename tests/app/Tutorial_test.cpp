// The tutorial in the real game over the real package, from a fresh data directory: the start
// button, the ten steps on lv1_1 by the real pointer path (hinted rectangles dragged on the
// board, hint and add-time taps), "saved" holding the finished flag afterwards and the next
// start of the game without tutorial; the step-9 rule, refused boxes, and the cases that must
// not trap the player. Each step's overlay is saved as a picture on a tall and a wide window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "GameFixture.h"
#include "ScreenChecks.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/Log.h"
#include "engine/util/Random.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/board/Scene_Game.h"
#include "game/board/Scene_Tile.h"
#include "game/board/SceneTileNode.h"
#include "game/data/GData.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/GameNewPlay.h"
#include "puzzle/SArchiveMapData.h"

namespace {

using namespace hotfix;

// A rectangle of board cells, inclusive.
struct Cells {
  int x0, y0, x1, y1;
  bool operator==(const Cells&) const = default;
};

class TutorialRun {
 public:
  static constexpr std::uint32_t kSeed = 1;
  explicit TutorialRun(apptest::GameFixture& game) : game_(game) {}

  Scene_Game& board() { return *GData::scene; }
  Ctrl_Game& screen() { return *FW::FView::getView<Ctrl_Game>(); }
  GameNewPlayUI& overlay() { return *GameNewPlay::gameplayui; }

  // Frames of 0.02 s until `done` holds, at most `seconds` long.
  template <class Done>
  bool frameUntil(Done done, float seconds = 10) {
    for (float t = 0; t < seconds && !done(); t += 0.02f) game_.driver().step(0.02f);
    return done();
  }
  // Lets the tutorial's 0.5 s step delay pass.
  void settle() { game_.driver().runFor(0.6f, 0.02f); }

  // The screen point over the centre of board cell (x, y).
  engine::Vec2 cellPoint(int x, int y) {
    const engine::Node* grid = board().grid->node();
    const engine::Vec3 world = grid->worldTransform().apply({x + 0.5f, y + 0.5f, 0});
    const engine::Camera* camera = engine::Camera::main(grid->scene());
    return camera->worldToScreen(world).xy();
  }
  // Press on the top-left cell, drag to the bottom-right cell, release.
  void drag(const Cells& c) {
    auto& d = game_.driver();
    d.press(cellPoint(c.x0, c.y1));
    d.step(0.02f);
    d.moveTo(cellPoint(c.x1, c.y0));
    d.step(0.02f);
    d.release();
    d.step(0.02f);
  }
  Cells hint() { return {board().tipsx, board().tipsy, board().tipex, board().tipey}; }
  // The solution rectangles of the region's numbers that no box covers yet, by number.
  std::map<int, Cells> openRectangles() {
    std::map<int, Cells> rects;
    for (const auto& node : board().stile->tilelist) {
      if (!node->isshow || !node->data) continue;
      const int id = node->data->tips;
      auto [it, fresh] = rects.try_emplace(id, Cells{node->x, node->y, node->x, node->y});
      Cells& c = it->second;
      c = {std::min(c.x0, node->x), std::min(c.y0, node->y), std::max(c.x1, node->x), std::max(c.y1, node->y)};
    }
    std::map<int, Cells> open;
    for (const auto& node : board().stile->tilelist)
      if (node->isshow && node->data && node->txt > 0 && !node->box) open[node->data->tips] = rects[node->data->tips];
    return open;
  }
  // Any open rectangle other than `other`.
  Cells otherThan(const Cells& other) {
    for (const auto& [id, c] : openRectangles())
      if (!(c == other)) return c;
    ADD_FAILURE() << "no second open rectangle";
    return other;
  }
  int committedBoxes() { return static_cast<int>(board().sboxgroup->boxlist.size()); }

  // The step reached and the hand's state once the step delay has passed.
  void expectStep(int step, const char* state) {
    EXPECT_EQ(GameNewPlay::step, step);
    EXPECT_EQ(overlay().animator->currentState(), state) << "step " << step;
    EXPECT_TRUE(overlay().go->activeSelf()) << "step " << step;
  }
  // The hand group's anchored position lies over the screen point p (within a cell or so).
  void expectHandOver(engine::Vec2 p, float tolerance) {
    const engine::Vec2 hand = game_.screenPoint(*overlay().actiongroup);
    EXPECT_NEAR(hand.x, p.x, tolerance);
    EXPECT_NEAR(hand.y, p.y, tolerance);
  }
  engine::Vec2 cellsTopLeft(const Cells& c) { return cellPoint(c.x0, c.y1); }

  // From the home view: the start button.
  void tapStart() {
    ASSERT_TRUE(game_.homeOpen());
    game_.tap(FW::FView::getView<Ctrl_Home>()->Button1);
    EXPECT_FALSE(game_.homeOpen());
  }
  // The start button, then the board's first region in play.
  void start() {
    // A fixed draw of the first region and its puzzle: one with enough rectangles for every step.
    engine::Random::seed(kSeed);
    tapStart();
    ASSERT_TRUE(screen().isOpen());
    ASSERT_TRUE(frameUntil([&] { return GameNewPlay::step == 2; })) << "step " << GameNewPlay::step;
  }
  // From step 2 to step 9 the quick way: the hinted boxes, the hint calls the hint button makes.
  void goToStep9() {
    while (GameNewPlay::step < 9) {
      if (GameNewPlay::step == 5 || GameNewPlay::step == 7) {
        GameNewPlay::ClickTip();
      } else {
        drag(hint());
      }
      settle();
    }
  }

 private:
  apptest::GameFixture& game_;
};

// The tutorial flag as the "saved" record holds it.
bool savedFlag() {
  GArchive::config = {};
  GArchive::readSetting();
  return GArchive::config.newplay;
}

class TutorialTest : public ::testing::TestWithParam<apptest::WindowSize> {
 protected:
  TutorialTest() : game(GetParam()), run(game) {}
  void SetUp() override { ASSERT_TRUE(game.reachHome()); }
  apptest::GameFixture game;
  TutorialRun run;
};

TEST_P(TutorialTest, TheTenStepsByThePointerEndWithTheFlagSavedAndTheNextStartHasNoTutorial) {
  EXPECT_TRUE(GameNewPlay::isnewplay());
  run.start();
  EXPECT_EQ(GData::levelvo->levelname, "lv1_1");
  EXPECT_EQ(GData::nextlevel, "lv1_2");
  EXPECT_EQ(run.screen().Texttile->text(), "21 X 21 Pixels");

  // Steps 1 to 4: two hinted rectangles, each with the hand dragging over it.
  for (int hinted : {2, 4}) {
    EXPECT_EQ(GameNewPlay::step, hinted);
    ASSERT_TRUE(run.board().tipsbox->node()->activeSelf());
    run.expectStep(hinted, "move");
    run.expectHandOver(run.cellsTopLeft(run.hint()), 40);
    game.screenshot("tutorial_step" + std::to_string(hinted - 1));
    run.drag(run.hint());
    EXPECT_EQ(GameNewPlay::step, hinted + 1);
    run.settle();
  }
  // Steps 5 to 8: the hand at the hint button; its tap shows a hint to drag.
  for (int tap : {5, 7}) {
    run.expectStep(tap, "tip");
    EXPECT_EQ(run.overlay().TextNPTip->text(), "点击获得提示框");
    run.expectHandOver(game.screenPoint(*run.screen().ButtonTips->node()), 2);
    game.screenshot("tutorial_step" + std::to_string(tap));
    game.tap(run.screen().ButtonTips);
    EXPECT_EQ(GameNewPlay::step, tap + 1);
    EXPECT_TRUE(run.board().tipsbox->node()->activeSelf());
    run.settle();
    run.expectStep(tap + 1, "move");
    run.expectHandOver(run.cellsTopLeft(run.hint()), 40);
    game.screenshot("tutorial_step" + std::to_string(tap + 1));
    run.drag(run.hint());
    EXPECT_EQ(GameNewPlay::step, tap + 2);
    run.settle();
  }
  // Step 9: the hand at the timer; the add-time tap adds 60 s.
  run.expectStep(9, "time");
  EXPECT_EQ(run.overlay().TextNPTip->text(), "点击增加游戏时间");
  run.expectHandOver(game.screenPoint(*run.screen().ImageTime), 2);
  game.screenshot("tutorial_step9");
  const float before = run.screen().gametime->time;
  game.tap(run.screen().gametime->ButtonTimeAD);
  EXPECT_NEAR(run.screen().gametime->time, before + 60, 0.1f);
  run.settle();
  run.expectStep(10, "complete");
  EXPECT_EQ(run.overlay().TextNPTip->text(), "请继续完成剩余部分");
  game.screenshot("tutorial_step10");

  // The rest of the region, any order.
  for (int guard = 0; guard < 200 && GameNewPlay::step != 0; ++guard) {
    auto open = run.openRectangles();
    if (open.empty()) break;
    run.drag(open.begin()->second);
  }
  EXPECT_EQ(GameNewPlay::step, 0);
  EXPECT_FALSE(run.overlay().go->activeSelf());
  EXPECT_FALSE(GameNewPlay::isnewplay());
  EXPECT_TRUE(savedFlag()) << "\"saved\" holds the finished flag";

  // The next start of the game: the flag is read back and no tutorial runs.
  game.restart();
  ASSERT_TRUE(game.reachHome());
  EXPECT_TRUE(GArchive::config.newplay);
  EXPECT_FALSE(GameNewPlay::isnewplay());
  run.tapStart();
  EXPECT_FALSE(FW::FView::getView<Ctrl_Game>()->isOpen());
  EXPECT_TRUE(FW::FView::getView<Ctrl_Bag>()->isOpen()) << "the pack list, as for every start after the tutorial";
}

class TutorialRulesTest : public ::testing::Test {
 protected:
  TutorialRulesTest() : run(game) {}
  void SetUp() override { ASSERT_TRUE(game.reachHome()); }
  apptest::GameFixture game;
  TutorialRun run;
};

TEST_F(TutorialRulesTest, WhileARectangleIsHintedOnlyThatOneIsKept) {
  run.start();
  const int boxes = run.committedBoxes();
  run.drag(run.otherThan(run.hint()));
  EXPECT_EQ(run.committedBoxes(), boxes);
  EXPECT_EQ(GameNewPlay::step, 2);
  run.drag(run.hint());
  EXPECT_EQ(run.committedBoxes(), boxes + 1);
  EXPECT_EQ(GameNewPlay::step, 3);
}

TEST_F(TutorialRulesTest, AtTheTimerStepABoxGoesOnWithoutAddingTimeAndLaterBoxesOnlyCount) {
  run.start();
  run.goToStep9();
  ASSERT_EQ(GameNewPlay::step, 9);
  const float before = run.screen().gametime->time;
  const auto open = run.openRectangles();
  ASSERT_GE(open.size(), 3u) << "the first region of lv1_1 is large enough";
  auto next = open.begin();
  run.drag((next++)->second);
  EXPECT_EQ(GameNewPlay::step, 10);
  run.settle();
  EXPECT_LE(run.screen().gametime->time, before) << "no time was added";
  run.expectStep(10, "complete");
  EXPECT_EQ(run.overlay().TextNPTip->text(), "请继续完成剩余部分");
  run.drag(next->second);
  EXPECT_EQ(GameNewPlay::step, 11);
  run.settle();
  EXPECT_EQ(run.overlay().animator->currentState(), "stop");
}

TEST_F(TutorialRulesTest, TheTimerNeverRunsOutDuringTheTutorial) {
  run.start();
  game.driver().runFor(130, 0.05f);
  EXPECT_TRUE(run.screen().gametime->isplay);
  EXPECT_GT(run.screen().gametime->time, 0);
  EXPECT_FALSE(FW::FView::getView<Ctrl_TipZengjiashijian>()->isOpen());
}

// A record of lv1_1 with every region but `open` finished, written where the game keeps it.
void storeTutorialLevel(int open) {
  LevelVO vo = *GData::levelvo;
  vo.levelname = vo.resname = GameNewPlay::LevelName;
  std::shared_ptr<smap::SArchiveMapData> record = Tools::creategamedata(vo);
  ASSERT_TRUE(record && record->am);
  const auto& groups = record->am->groups;
  for (std::size_t i = 0; i + open < groups.size(); ++i) {
    record->cglist.push_back(groups[i].id);
    record->finishcount += static_cast<int>(groups[i].tiles.size());
  }
  GArchive::SaveMapData(*record, GameNewPlay::LevelName);
  // As after a damaged "saved" was set aside: the flag is unset again.
  GArchive::config = {};
  GArchive::saveSetting();
}

// A record of lv1_1 with every region finished but its tallest, which the tutorial then plays:
// of the cuts a few draws of the shared generator give, the one with the tallest region.
void storeTutorialLevelWithTheTallestRegionOpen() {
  LevelVO vo = *GData::levelvo;
  vo.levelname = vo.resname = GameNewPlay::LevelName;
  auto tallestOf = [](const smap::SArchiveMapData& r) {
    return std::max_element(r.am->groups.begin(), r.am->groups.end(), [](const auto& a, const auto& b) { return a.h < b.h; });
  };
  std::shared_ptr<smap::SArchiveMapData> record;
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    engine::Random::seed(seed);
    std::shared_ptr<smap::SArchiveMapData> cut = Tools::creategamedata(vo);
    ASSERT_TRUE(cut && cut->am && !cut->am->groups.empty());
    if (!record || tallestOf(*cut)->h > tallestOf(*record)->h) record = cut;
  }
  const auto& groups = record->am->groups;
  const auto tallest = tallestOf(*record);
  for (const auto& g : groups) {
    if (&g == &*tallest) continue;
    record->cglist.push_back(g.id);
    record->finishcount += static_cast<int>(g.tiles.size());
  }
  GArchive::SaveMapData(*record, GameNewPlay::LevelName);
}

// The tutorial's prompts, and its hand and ring where they point at a button, never cover a
// cell of the region in play, nor does either bar, at any window shape: here with the tallest
// region of the tutorial's level.
class TutorialShapesTest : public TutorialTest {
 protected:
  // The region's bounding box on screen.
  apptest::ScreenBox regionBox() {
    const smap::SArchiveMapGroup* g = run.board().nextgroup;
    EXPECT_NE(g, nullptr);
    if (!g) return {};
    const engine::Vec2 a = run.cellPoint(g->x, g->y), b = run.cellPoint(g->x + g->w - 1, g->y + g->h - 1);
    const float half = g->w > 1 ? std::abs(b.x - a.x) / static_cast<float>(g->w - 1) / 2
                                : std::abs(run.cellPoint(g->x + 1, g->y).x - a.x) / 2;
    return {std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
  }
  void expectRegionClear(const char* what) {
    SCOPED_TRACE(what);
    const apptest::ScreenBox cells = regionBox();
    const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
    EXPECT_TRUE(cells.inside(w, h)) << apptest::describe(cells);
    std::vector<const engine::Node*> covers{run.screen().TopBar->node(), run.screen().BottomBar->node()};
    GameNewPlayUI& ui = run.overlay();
    if (ui.ImageTextBack && ui.ImageTextBack->node()->activeInHierarchy()) covers.push_back(ui.ImageTextBack->node());
    if (ui.animator->currentState() != "move") {
      for (const engine::Node* n : {ui.Imageshou ? ui.Imageshou->node() : nullptr, ui.Imageyuan ? ui.Imageyuan->node() : nullptr})
        if (n && n->activeInHierarchy()) covers.push_back(n);
    }
    for (const engine::Node* n : covers) {
      const auto box = apptest::screenBox(*n);
      ASSERT_TRUE(box) << n->name();
      EXPECT_FALSE(cells.overlaps(*box)) << "region " << apptest::describe(cells) << " under " << n->name() << " "
                                         << apptest::describe(*box);
    }
  }
};

TEST_P(TutorialShapesTest, NoPromptHandOrBarCoversTheRegion) {
  storeTutorialLevelWithTheTallestRegionOpen();
  run.tapStart();
  ASSERT_TRUE(run.frameUntil([&] { return GameNewPlay::step == 2; }));
  game.driver().runFor(1.6f, 0.05f);  // the camera's move onto the region
  const smap::SArchiveMapGroup* g = run.board().nextgroup;
  ASSERT_NE(g, nullptr);
  EXPECT_GE(g->h, 12) << "a tall region";
  game.screenshot("tutorial_tall_region");
  expectRegionClear("step 2");
  while (GameNewPlay::step > 0 && GameNewPlay::step <= 10) {
    const int step = GameNewPlay::step;
    expectRegionClear(("step " + std::to_string(step)).c_str());
    if (step == 10) break;
    if (step == 5 || step == 7) {
      game.tap(run.screen().ButtonTips);
    } else if (step == 9) {
      game.tap(run.screen().gametime->ButtonTimeAD);
    } else {
      run.drag(run.hint());
    }
    run.settle();
    ASSERT_GT(GameNewPlay::step, step) << "the tutorial went on";
  }
  EXPECT_EQ(GameNewPlay::step, 10);
  game.screenshot("tutorial_tall_region_step10");
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialShapesTest,
                         ::testing::Values(apptest::WindowSize{540, 960}, apptest::WindowSize{768, 1024},
                                           apptest::WindowSize{1000, 1000}, apptest::WindowSize{1280, 720},
                                           apptest::WindowSize{1680, 720}, apptest::WindowSize{360, 640}),
                         apptest::windowName);

TEST_F(TutorialRulesTest, ATutorialLevelThatCannotBePlayedEndsTheTutorialInsteadOfTrappingThePlayer) {
  struct Case {
    const char* name;
    void (*prepare)();
  };
  for (const Case& c : {Case{"no open region", [] { storeTutorialLevel(0); }},
                        Case{"the level cannot be built", [] { GData::levelvo->cut.reset(); }}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(GArchive::pathOf(GameNewPlay::LevelName));
    std::filesystem::remove(GArchive::pathOf("saved"));
    game.restart();
    ASSERT_TRUE(game.reachHome());
    ASSERT_TRUE(GameNewPlay::isnewplay());
    c.prepare();
    engine::LogCapture log;
    run.tapStart();
    EXPECT_FALSE(run.screen().isOpen());
    EXPECT_TRUE(FW::FView::getView<Ctrl_Bag>()->isOpen()) << "the player goes on from the pack list";
    EXPECT_FALSE(GameNewPlay::isnewplay());
    EXPECT_TRUE(savedFlag());
    EXPECT_TRUE(log.contains("tutorial:"));
  }
}

TEST_F(TutorialRulesTest, ARegionWhosePuzzleCannotBeGeneratedEndsTheTutorialAndPauseLeadsOut) {
  run.start();
  engine::LogCapture log;
  // What the board reports when the generator gives up on the next region.
  GameNewPlay::regionNotGenerated();
  EXPECT_FALSE(GameNewPlay::isnewplay());
  EXPECT_FALSE(run.overlay().go->activeSelf());
  EXPECT_TRUE(savedFlag());
  EXPECT_TRUE(log.contains("tutorial:"));
  game.tap(run.screen().ButtonPause);
  EXPECT_FALSE(run.screen().isOpen());
  EXPECT_TRUE(FW::FView::getView<Ctrl_Level>()->isOpen());
}

TEST_F(TutorialRulesTest, ALookModeValueLeftInTheGameStateStillPlaysTheTutorial) {
  GData::gamemode = 2;
  run.start();
  EXPECT_EQ(GData::gamemode, 1);
  EXPECT_TRUE(run.board().playing);
}

TEST_F(TutorialRulesTest, FinishingTheLastRegionOfTheLevelEndsTheTutorialToo) {
  storeTutorialLevel(1);
  run.start();
  for (int guard = 0; guard < 200 && GameNewPlay::step != 0; ++guard) {
    auto open = run.openRectangles();
    if (open.empty()) break;
    run.drag(GameNewPlay::step <= 8 && run.board().tipsid != 0 ? run.hint() : open.begin()->second);
    if (GameNewPlay::step == 5 || GameNewPlay::step == 7) GameNewPlay::ClickTip();
    run.settle();
  }
  EXPECT_TRUE(run.screen().isComplete);
  EXPECT_TRUE(run.screen().ButtonComplete->node()->activeSelf()) << "the way out of the level";
  EXPECT_EQ(GameNewPlay::step, 0);
  EXPECT_TRUE(savedFlag());
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialTest,
                         ::testing::Values(apptest::WindowSize{540, 960}, apptest::WindowSize{768, 1024},
                                           apptest::WindowSize{1000, 1000}, apptest::WindowSize{1280, 720},
                                           apptest::WindowSize{1680, 720}),
                         apptest::windowName);

}  // namespace
