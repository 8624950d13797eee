// The real game over the real package at the window shapes players use, 9:16 to 21:9 and the
// smallest window the game allows: home, the pack and level lists, the completed-level dialog,
// the settings dialog, a level in play and its finished picture. On every screen nothing leaves
// the window's edge bare (the camera's clear colour), every shown button lies in
// the window and no two overlap; in play the region's cells lie on screen and under no bar.
// Each screen is saved beside the test executable (shape_<screen>_<w>x<h>.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "LevelPlayer.h"
#include "MenuFixture.h"
#include "ScreenChecks.h"
#include "engine/app/WindowFit.h"
#include "engine/gfx/Camera.h"
#include "game/board/Scene_Game.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelTip.h"
#include "game/screens/Ctrl_Setting.h"
#include "puzzle/SArchiveMapData.h"

namespace {

using namespace hotfix;

struct Shape {
  int w, h;
};

class WindowShapesTest : public ::testing::TestWithParam<Shape>, public apptest::MenuFixture {
 protected:
  WindowShapesTest() : MenuFixture(GetParam().w, GetParam().h) {}

  int width() const { return GetParam().w; }
  int height() const { return GetParam().h; }
  std::string name(const std::string& screen) const {
    return "shape_" + screen + "_" + std::to_string(width()) + "x" + std::to_string(height()) + ".png";
  }

  // The frame covers the window edge to edge and the view's buttons stand apart.
  void checkScreen(const std::string& screen, const engine::Node& view) {
    SCOPED_TRACE(screen);
    settle();
    const engine::Camera* camera = engine::Camera::main(driver.scene());
    ASSERT_NE(camera, nullptr);
    const engine::Bitmap frame = apptest::drawFrame(driver.scene(), width(), height());
    EXPECT_EQ(apptest::bareEdgePixels(frame, apptest::clearColourOf(*camera)), 0) << "pixels of the window's edge left bare";
    int buttons = 0;
    apptest::expectButtonsApart(view, width(), height(), screen, &buttons);
    EXPECT_GT(buttons, 0) << "no button checked";
    screenshot(name(screen));
  }

  // Level `n` of the first pack stored with every region completed, or every region but its
  // largest.
  static void storeLevel(int n, bool largestLeftOpen) {
    LevelVO vo = *GData::levelvo;
    vo.levelname = vo.resname = "lv1_" + std::to_string(n);
    auto record = Tools::creategamedata(vo);
    ASSERT_NE(record, nullptr);
    const auto& groups = record->am->groups;
    ASSERT_GT(groups.size(), 1u);
    const auto largest = std::max_element(groups.begin(), groups.end(),
                                          [](const auto& a, const auto& b) { return a.tiles.size() < b.tiles.size(); });
    record->cglist.clear();
    record->finishcount = 0;
    for (const auto& g : groups) {
      if (largestLeftOpen && &g == &*largest) continue;
      record->cglist.push_back(g.id);
      record->finishcount += static_cast<int>(g.tiles.size());
    }
    GArchive::SaveMapData(*record, vo.levelname);
  }

  // The region in play, once the camera has come to rest on it: its cells on screen, clear of
  // both bars.
  void expectRegionClearOfTheBars(const Ctrl_Game& game) {
    const smap::SArchiveMapGroup* region = GData::scene->nextgroup;
    ASSERT_NE(region, nullptr);
    const engine::Vec2 a = apptest::LevelPlayer::cellToScreen(region->x, region->y);
    const engine::Vec2 b = apptest::LevelPlayer::cellToScreen(region->x + region->w - 1, region->y + region->h - 1);
    // Cell centres, widened by half a cell to the cells' edges.
    const float half = std::abs(b.x - a.x) / std::max(1, region->w - 1) / 2;
    const apptest::ScreenBox cells{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                                   std::max(a.y, b.y) + half};
    EXPECT_TRUE(cells.inside(static_cast<float>(width()), static_cast<float>(height()))) << apptest::describe(cells);
    for (const auto& bar : {game.TopBar, game.BottomBar}) {
      ASSERT_TRUE(bar);
      const auto box = apptest::screenBox(*bar->node());
      ASSERT_TRUE(box);
      EXPECT_FALSE(cells.overlaps(*box)) << "region " << apptest::describe(cells) << " under " << bar->node()->name()
                                         << " " << apptest::describe(*box);
    }
  }
};

TEST_P(WindowShapesTest, EveryScreenCoversTheWindowAndKeepsItsButtonsApart) {
  storeTutorialDone(true);
  startToHome();
  // Level 1 finished; level 2 opened by it, with one region left to play.
  storeLevel(1, false);
  GArchive::setBagConfigData(1, 12, 1);
  Game_ADManage::OpenLvid("lv1_2");
  storeLevel(2, true);

  auto* home = FW::FView::getView<Ctrl_Home>();
  checkScreen("home", *home->go());

  tap(home->Button1);
  auto* bag = FW::FView::getView<Ctrl_Bag>();
  ASSERT_TRUE(bag->isOpen());
  checkScreen("packs", *bag->go());

  tap(bag->pointlist.at(0)->Button1);
  auto* level = FW::FView::getView<Ctrl_Level>();
  ASSERT_TRUE(level->isOpen());
  checkScreen("levels", *level->go());

  tap(level->nodelist.at(0)->Button1);
  auto* tip = FW::FView::getView<Ctrl_LevelTip>();
  ASSERT_TRUE(tip->isOpen());
  checkScreen("completed_dialog", *tip->go());
  tap(tip->Buttonclose);

  tap(level->ButtonSet);
  auto* setting = FW::FView::getView<Ctrl_Setting>();
  ASSERT_TRUE(setting->isOpen());
  checkScreen("settings_dialog", *setting->go());
  tap(setting->Button1);

  tap(level->nodelist.at(1)->Button1);
  auto* game = FW::FView::getView<Ctrl_Game>();
  ASSERT_TRUE(game->isOpen());
  apptest::LevelPlayer player(driver);
  ASSERT_TRUE(player.waitForPlay());
  driver.runFor(1.6f, 0.05f);  // the camera's move onto the region
  expectRegionClearOfTheBars(*game);
  checkScreen("level_in_play", *game->go());

  for (const auto& r : apptest::LevelPlayer::answers()) {
    if (r.sx != r.ex || r.sy != r.ey) player.draw(r);
  }
  driver.runFor(3.0f, 1.0f / 60.0f);  // the reveal and the count-up to 100 %
  ASSERT_TRUE(game->isComplete);
  EXPECT_TRUE(game->ButtonComplete->node()->activeInHierarchy());
  checkScreen("finished_picture", *game->go());
  tap(game->ButtonComplete);
  EXPECT_TRUE(level->isOpen());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowShapesTest,
                         ::testing::Values(Shape{540, 960}, Shape{768, 1024}, Shape{1000, 1000}, Shape{1280, 720},
                                           Shape{1680, 720}, Shape{2400, 1000},
                                           Shape{engine::WindowShape{}.minWidth, engine::WindowShape{}.minHeight}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.w) + "x" + std::to_string(shape.param.h);
                         });

}  // namespace
