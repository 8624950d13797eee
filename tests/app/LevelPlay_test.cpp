// A whole level played region by region, headless, from the real start-up chain over the real
// asset package, through the real pointer path: the test driver presses, moves and releases in
// screen pixels and the board reads the pointer through the main camera. The answers come from
// each region's puzzle record and are drawn in a shuffled order, with a wrong box, an error box,
// a refused drag and an amend from the far corner among them. After each region the level file
// on disk holds it; after the last one "saved" and "bagdatas" record the level. Along the way:
// the count-up, the hint paid once per region, the time-out asking for the add-time dialog once,
// the readout's tints, and the HUD leaving every cell of every region uncovered and on screen.
// Screenshots of the main moments are saved beside the test executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "GameScreenFixture.h"
#include "LevelPlayer.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/board/Scene_Tile.h"
#include "game/board/SceneTileNode.h"
#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/Game_AD_Event.h"
#include "game/screens/Ctrl_TipHuodetishi.h"
#include "game/screens/Ctrl_TipZengjiashijian.h"
#include "tests/common/BoardPixels.h"
#include "tests/common/ImageShown.h"

namespace {

using apptest::CellRect;
using apptest::LevelPlayer;
using hotfix::GArchive;
using hotfix::GData;

struct Window {
  const char* name;
  int width;
  int height;
};

class LevelPlayTest : public apptest::GameScreenFixture, public ::testing::WithParamInterface<Window> {
 protected:
  LevelPlayTest() : GameScreenFixture(GetParam().width, GetParam().height) {}

  void SetUp() override {
    engine::Random::seed(20261227);
    GameScreenFixture::SetUp();
    chooseLevel(2);
  }

  std::string shot(const char* what) const { return std::string("level_") + GetParam().name + "_" + what + ".png"; }
  engine::Canvas* canvas() const { return engine::Canvas::of(*start.uiRoot); }
  hotfix::Scene_Game& board() const { return *GData::scene; }
  std::size_t committed() const { return board().sboxgroup->boxlist.size(); }
  static bool sameColour(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
  // A press and a release on a UI node, one frame each.
  void tap(engine::Node* node) {
    driver.press(screenPointOf(node));
    driver.step(LevelPlayer::kFrame);
    driver.release();
    driver.step(LevelPlayer::kFrame);
  }
  // The screen point at the middle of a UI node.
  engine::Vec2 screenPointOf(engine::Node* node) const {
    auto* rect = node->getComponent<engine::RectTransform>();
    rect->syncPlacement();
    const engine::Rect r = rect->worldRect();
    return canvas()->worldToScreen({r.x + r.w / 2, r.y + r.h / 2, 0});
  }

  // Every cell of the region in play lies on screen and under no part of the HUD.
  void expectRegionWhollyVisible() {
    const smap::SArchiveMapGroup& g = *board().nextgroup;
    const std::string fault = LevelPlayer::firstHiddenCell(LevelPlayer::tileCells(g), *canvas(), screenW, screenH);
    ASSERT_EQ(fault, "") << "region " << g.id << " (" << g.w << " x " << g.h << ")";
  }

  // A rectangle grown by one column or row onto free tiles, so that it spans more cells than
  // its number: an error box. False when no answer has such a neighbour.
  bool findOversizedBox(const std::vector<CellRect>& rects, CellRect& out) const {
    auto freeTile = [&](int x, int y) {
      return board().stile->getGameTile(x, y) != nullptr && board().sboxgroup->getbox(x, y) == nullptr;
    };
    for (const CellRect& r : rects) {
      CellRect grown = r;
      grown.ex += 1;
      bool ok = true;
      for (int y = grown.sy; y <= grown.ey && ok; ++y)
        for (int x = grown.sx; x <= grown.ex && ok; ++x) ok = freeTile(x, y);
      if (ok) {
        out = grown;
        return true;
      }
    }
    return false;
  }

  void playFirstRegionExtras(LevelPlayer& player, std::vector<CellRect>& rects) {
    // A press on the hint button is the button's, not the board's.
    const engine::Vec2 hintButton = screenPointOf(game->ButtonTips->node());
    driver.press(hintButton);
    driver.step(LevelPlayer::kFrame);
    EXPECT_EQ(board().box, nullptr);
    driver.release();
    driver.step(LevelPlayer::kFrame);
    EXPECT_EQ(board().box, nullptr);
    auto* hintDialog = FW::FView::getView<hotfix::Ctrl_TipHuodetishi>();
    ASSERT_TRUE(hintDialog->isOpen()) << "the hint button's click opens the hint dialog";

    // The hint advert pays for this region's hints.
    tap(hintDialog->Button2->node());
    EXPECT_FALSE(hintDialog->isOpen());
    EXPECT_TRUE(game->hastishi);
    EXPECT_TRUE(board().tipsbox->node()->activeSelf());
    game->tipsclick();
    EXPECT_FALSE(hintDialog->isOpen());
    EXPECT_TRUE(board().tipsbox->node()->activeSelf());

    const std::size_t before = committed();
    // A wrong box: one cell of a number of 2 or more.
    const CellRect& big = *std::find_if(rects.begin(), rects.end(), [](const CellRect& r) { return r.area() >= 2; });
    player.press(big.sx, big.sy);
    player.release();
    EXPECT_EQ(committed(), before);
    EXPECT_EQ(board().box, nullptr);

    // An error box: more cells than its number, tinted as an error, refused on release.
    CellRect oversized;
    if (findOversizedBox(rects, oversized)) {
      player.press(oversized.sx, oversized.sy);
      player.moveTo(oversized.ex, oversized.ey);
      ASSERT_NE(board().box, nullptr);
      EXPECT_TRUE(sameColour(game->gmt->Imageicon->color(), game->gmt->color3));
      EXPECT_EQ(game->gmt->Textvalue->text(), std::to_string(oversized.area()));
      const engine::Bitmap frame = screenshot(shot("error_box"));
      EXPECT_GE(testsupport::shownShare(frame, *game->gmt->Imageicon), 0.3f) << "the error readout drawn on top";
      player.release();
      EXPECT_EQ(committed(), before);
    }

    // A refused drag: the pointer wanders off the region; the box keeps its end cell, then
    // follows again once the rectangle is free.
    const CellRect r = big;
    player.press(r.sx, r.sy);
    const smap::SArchiveMapGroup& g = *board().nextgroup;
    player.moveTo(g.x + g.w + 2, r.sy);
    ASSERT_NE(board().box, nullptr);
    EXPECT_EQ(board().box->drawex, r.sx);
    EXPECT_EQ(board().box->drawey, r.sy);
    player.moveTo(r.ex, r.ey);
    EXPECT_EQ(board().box->drawex, r.ex);
    EXPECT_EQ(board().box->drawey, r.ey);
    EXPECT_TRUE(sameColour(game->gmt->Imageicon->color(), game->gmt->color2));
    EXPECT_TRUE(game->boxtext->activeSelf());
    const engine::Bitmap frame = screenshot(shot("drag_readout"));
    EXPECT_GE(testsupport::shownShare(frame, *game->gmt->Imageicon), 0.3f) << "the readout drawn on top";
    player.release();
    EXPECT_EQ(committed(), before + 1);
    EXPECT_FALSE(board().tipsbox->node()->activeSelf()) << "a committed box hides the hint";

    // An amend from the far corner: pressing the box at its end corner anchors it at the
    // start corner; shrinking it and dragging back commits the same box again.
    player.press(r.ex, r.ey);
    ASSERT_NE(board().box, nullptr);
    EXPECT_EQ(board().box->drawsx, r.sx);
    EXPECT_EQ(board().box->drawsy, r.sy);
    EXPECT_EQ(committed(), before);
    player.moveTo(r.sx, r.sy);
    EXPECT_EQ(game->gmt->Textvalue->text(), "1");
    EXPECT_TRUE(sameColour(game->gmt->Imageicon->color(), game->gmt->color1));
    player.moveTo(r.ex, r.ey);
    player.release();
    EXPECT_EQ(committed(), before + 1);
    rects.erase(std::find_if(rects.begin(), rects.end(), [&](const CellRect& c) {
      return c.sx == r.sx && c.sy == r.sy && c.ex == r.ex && c.ey == r.ey;
    }));

    // Hints stay free for the rest of the region.
    game->tipsclick();
    EXPECT_FALSE(hintDialog->isOpen());
  }

  void runIntoTimeOut() {
    ASSERT_TRUE(game->gametime->isplay);
    driver.runFor(game->gametime->time + 1.0f, 0.1f);
    EXPECT_FALSE(game->gametime->isplay);
    EXPECT_EQ(GData::playtimeADType, 2);
    driver.runFor(5.0f, 0.1f);
    auto* addTime = FW::FView::getView<hotfix::Ctrl_TipZengjiashijian>();
    ASSERT_TRUE(addTime->isOpen());
    tap(addTime->Button2->node());
    EXPECT_FALSE(addTime->isOpen());
    EXPECT_TRUE(game->gametime->isplay);
    EXPECT_GT(game->gametime->time, 58.0f);
  }
};

TEST_P(LevelPlayTest, AWholeLevelPlayedRegionByRegion) {
  const std::string level = GData::levelvo->levelname;
  const int regions = static_cast<int>(GData::asmapdata->am->groups.size());
  ASSERT_GE(regions, 2);
  openGame();
  ASSERT_TRUE(game->isOpen());
  LevelPlayer player(driver);
  std::mt19937 shuffle(7);
  std::set<int> done;
  for (int played = 1; played <= regions; ++played) {
    ASSERT_TRUE(player.waitForPlay()) << "region " << played << " never opened for play";
    const int id = board().nextgroup->id;
    ASSERT_FALSE(done.count(id)) << "region " << id << " played twice";
    EXPECT_TRUE(game->gametime->isplay);
    EXPECT_FLOAT_EQ(game->gametime->time, 120.0f);
    EXPECT_FALSE(game->hastishi) << "a new region's hint costs an advert again";
    expectRegionWhollyVisible();

    std::vector<CellRect> rects;
    for (const CellRect& r : LevelPlayer::answers())
      if (r.area() >= 2) rects.push_back(r);
    std::shuffle(rects.begin(), rects.end(), shuffle);
    std::printf("region %d (%d of %d): %d x %d, %zu boxes to draw\n", id, played, regions, board().nextgroup->w,
                board().nextgroup->h, rects.size());
    if (played == 1 && !rects.empty()) playFirstRegionExtras(player, rects);
    if (played == 2 && !rects.empty()) runIntoTimeOut();

    const int finishedBefore = GData::asmapdata->finishcount;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      if (played == 1 && i == rects.size() / 2) {
        const engine::Bitmap frame = screenshot(shot("region_in_play"));
        testsupport::expectNumbersDrawn(frame, board());
        testsupport::expectOutlineCorners(frame, board());
      }
      player.draw(rects[i]);
    }
    // The board reports the region at once after the last box (a region of fixed boxes only
    // is reported when its play opens).
    for (int i = 0; i < 10 && done.size() + 1 > GData::asmapdata->cglist.size(); ++i) driver.step(LevelPlayer::kFrame);
    ASSERT_EQ(GData::asmapdata->cglist.size(), done.size() + 1) << "region " << id << " was not completed";
    EXPECT_EQ(GData::asmapdata->cglist.back(), id);
    done.insert(id);

    // The level file on disk holds the region.
    const auto stored = GArchive::read<smap::SArchiveMapData>(level);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(std::vector<int>(stored->cglist.begin(), stored->cglist.end()),
              std::vector<int>(GData::asmapdata->cglist.begin(), GData::asmapdata->cglist.end()));
    EXPECT_EQ(stored->finishcount, GData::asmapdata->finishcount);

    // The count-up climbs to the new count, one tile a frame.
    const int gained = GData::asmapdata->finishcount - finishedBefore;
    EXPECT_EQ(game->newcount, GData::asmapdata->finishcount);
    EXPECT_NEAR(game->showtime, gained / 60.0f + 2.0f, 0.05f);
    if (played < regions) {
      EXPECT_FALSE(game->gametime->isplay);
      EXPECT_FALSE(game->isComplete);
    }
  }
  driver.runFor(3.0f, 1.0f / 60.0f);
  EXPECT_TRUE(game->isComplete);
  EXPECT_TRUE(game->ButtonComplete->node()->activeSelf());
  EXPECT_EQ(game->TextProgress->text(), "100%");
  EXPECT_EQ(game->oldcount, GData::asmapdata->allcount);
  EXPECT_FALSE(game->gametime->isplay);
  const engine::Bitmap finished = screenshot(shot("finished"));
  EXPECT_GE(testsupport::shownShare(finished, *testsupport::imageOf(game->ButtonComplete)), 0.3f) << "the way out, on top";

  // "saved" and "bagdatas", read back with the game's reader.
  const auto saved = GArchive::read<hotfix::GArchiveConfig>("saved");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->lvidlist.contains(level));
  EXPECT_EQ(saved->lastlevel, level);
  const auto bags = GArchive::read<hotfix::GArchiveBag>("bagdatas");
  ASSERT_TRUE(bags.has_value());
  bool listed = false;
  for (const auto& bag : bags->baglist)
    if (bag.bagid == GData::indexbag->id) listed = bag.idlist.contains(GData::levelvo->id);
  EXPECT_TRUE(listed);
  const auto stored = GArchive::read<smap::SArchiveMapData>(level);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->finishcount, stored->allcount);
  EXPECT_EQ(static_cast<int>(stored->cglist.size()), regions);

  // The complete button goes back to the level list and hides the board.
  engine::LogCapture log;
  game->completeclick();
  EXPECT_FALSE(game->isOpen());
  EXPECT_FALSE(board().grid->node()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Windows, LevelPlayTest,
                         ::testing::Values(Window{"tall", 540, 960}, Window{"wide", 600, 800},
                                           Window{"landscape", 960, 540}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

namespace {

// A region one tile wider or taller than the game's width and height (the cut may reach the
// cell limit plus one) is played wholly on screen and clear of the HUD.
class OversizedRegionTest : public LevelPlayTest {
 protected:
  // Pictures are cut until one holds such a region; its other regions are marked completed so
  // that the board plays it next. False when none of the tries gives one.
  bool setUpOversizedRegion(int& regionId) {
    auto& vo = *GData::levelvo;
    auto& pack = GData::bagconfig->bags;
    for (int attempt = 0; attempt < 6; ++attempt) {
      for (const auto& bag : pack) {
        for (int n = 1; n <= bag.count; ++n) {
          vo.levelname = vo.resname = "lv" + std::to_string(bag.id) + "_" + std::to_string(n);
          auto record = hotfix::Tools::creategamedata(vo);
          if (!record) continue;
          for (const auto& g : record->am->groups) {
            if (g.w <= GData::GameW && g.h <= GData::GameH) continue;
            regionId = g.id;
            for (const auto& other : record->am->groups) {
              if (other.id == g.id) continue;
              record->cglist.push_back(other.id);
            }
            record->finishcount = record->allcount - static_cast<int>(g.tiles.size());
            GData::asmapdata = record;
            return true;
          }
        }
      }
    }
    return false;
  }
};

TEST_P(OversizedRegionTest, IsWhollyVisibleInPlay) {
  int id = 0;
  if (!setUpOversizedRegion(id)) {
    // The cut rarely reaches the limit plus one on this window; the placement test below covers
    // the largest region the cut allows.
    GTEST_SKIP() << "no picture gave a region wider than " << GData::GameW << " or taller than " << GData::GameH;
  }
  openGame();
  LevelPlayer player(driver);
  ASSERT_TRUE(player.waitForPlay(20));
  ASSERT_EQ(board().nextgroup->id, id);
  std::printf("%s: region %d of %s is %d x %d cells (game %d x %d)\n", GetParam().name, id,
              GData::levelvo->levelname.c_str(), board().nextgroup->w, board().nextgroup->h, GData::GameW,
              GData::GameH);
  expectRegionWhollyVisible();
  screenshot(shot("oversized_region"));
}

// The largest region the cut allows, (game width + 1) x (game height + 1) cells, placed the way
// the board places a region in play (scale 1, its centre at the world origin), lies on screen and
// clear of the HUD.
TEST_P(OversizedRegionTest, TheLargestRegionTheCutAllowsFitsBetweenTheBars) {
  chooseLevel(2);
  openGame();
  game->gametime->resetTime();
  driver.step(0.02f);
  const float w = static_cast<float>(GData::GameW + 1);
  const float h = static_cast<float>(GData::GameH + 1);
  const engine::Camera* camera = engine::Camera::main(driver.scene());
  for (float fx : {0.01f, 0.5f, 0.99f}) {
    for (float fy : {0.01f, 0.5f, 0.99f}) {
      const engine::Vec3 world{(fx - 0.5f) * w, (fy - 0.5f) * h, 0};
      const engine::Vec3 s = camera->worldToScreen(world);
      const engine::Vec2 p{s.x, s.y};
      ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < screenW && p.y < screenH) << world.x << "," << world.y;
      engine::Node* hit = canvas()->raycast(p);
      EXPECT_EQ(hit, nullptr) << world.x << "," << world.y << " lies under " << hit->name();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, OversizedRegionTest,
                         ::testing::Values(Window{"tall", 540, 960}, Window{"wide", 600, 800},
                                           Window{"landscape", 960, 540}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
