// The board fits what it shows to the window while a level is open: after every resize (tall to
// wide to 3:4 to half the width), whether it came during a region's zoom-in, in play, with the
// look toggle on the whole picture or in look mode, every cell of the region in play (or of the
// whole picture) lies on screen and under no bar. And the look toggle and the camera agree: a
// toggle to the whole picture between two regions holds through the next region's start.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "LevelPlayer.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/board/Scene_Animation.h"

namespace {

using apptest::Cell;
using apptest::CellRect;
using apptest::LevelPlayer;
using hotfix::GData;

struct Shape {
  const char* name;
  int width, height;
};
constexpr Shape kShapes[] = {{"16:9", 960, 540}, {"3:4", 720, 960}, {"half_width", 360, 960}, {"9:16", 540, 960}};

enum class Shows { region, picture };

struct FitCase {
  const char* name;
  int gamemode;  // 1 play, 2 look
  // Brings the level to the moment of the first resize; returns what the board then shows.
  std::function<Shows(engine::TestDriver&, hotfix::Ctrl_Game&)> reach;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// Frames until the first region has been chosen and its zoom-in is under way.
Shows duringZoomIn(engine::TestDriver& driver, hotfix::Ctrl_Game&) {
  for (int i = 0; i < 500 && !GData::scene->nextgroup; ++i) driver.step(LevelPlayer::kFrame);
  driver.step(0.3f);  // into the move
  return Shows::region;
}
Shows inPlay(engine::TestDriver& driver, hotfix::Ctrl_Game&) {
  LevelPlayer(driver).waitForPlay();
  return Shows::region;
}
Shows toggledToPicture(engine::TestDriver& driver, hotfix::Ctrl_Game& game) {
  LevelPlayer(driver).waitForPlay();
  game.saveclick();
  driver.runFor(2.5f, LevelPlayer::kFrame);
  return Shows::picture;
}
Shows lookMode(engine::TestDriver& driver, hotfix::Ctrl_Game&) {
  driver.runFor(1.0f, LevelPlayer::kFrame);
  return Shows::picture;
}

const FitCase kFitCases[] = {
    {"zoom_in", 1, duringZoomIn},
    {"in_play", 1, inPlay},
    {"look_toggle", 1, toggledToPicture},
    {"look_mode", 2, lookMode},
};

class BoardFitTest : public apptest::GameScreenFixture, public ::testing::WithParamInterface<FitCase> {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    chooseLevel(2);
  }
  void TearDown() override {
    engine::Screen::setSize(540, 960);
    GameScreenFixture::TearDown();
  }
  void resize(const Shape& s) {
    engine::Screen::setSize(s.width, s.height);
    screenW = s.width;
    screenH = s.height;
    driver.step(LevelPlayer::kFrame);
  }
  // Every cell of the region in play, or of the whole picture, is on screen and clear of the UI.
  std::string hiddenCell(Shows shows) const {
    const engine::Canvas& canvas = *engine::Canvas::of(*start.uiRoot);
    std::vector<Cell> cells;
    if (shows == Shows::region) {
      cells = LevelPlayer::tileCells(*GData::scene->nextgroup);
    } else {
      for (int y = 0; y < GData::asmapdata->am->h; ++y)
        for (int x = 0; x < GData::asmapdata->am->w; ++x) cells.push_back({x, y});
    }
    return LevelPlayer::firstHiddenCell(cells, canvas, screenW, screenH);
  }
};

TEST_P(BoardFitTest, EveryResizeFitsWhatTheBoardShows) {
  GData::gamemode = GetParam().gamemode;
  openGame();
  const Shows shows = GetParam().reach(driver, *game);
  ASSERT_EQ(hiddenCell(shows), "") << "before any resize";
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    resize(shape);
    EXPECT_EQ(hiddenCell(shows), "") << "at once";
    driver.runFor(3.0f, LevelPlayer::kFrame);  // a zoom-in under way has ended meanwhile
    EXPECT_EQ(hiddenCell(shows), "") << "after the moves";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, BoardFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& param) { return std::string(param.param.name); });

class LookToggleTest : public apptest::GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    chooseLevel(2);
    openGame();
  }
  float gridScale() const { return GData::scene->grid->node()->localScale().x; }
};

TEST_F(LookToggleTest, TheWholePictureChosenBetweenTwoRegionsHoldsThroughTheNextStart) {
  LevelPlayer player(driver);
  ASSERT_TRUE(player.waitForPlay());
  const int first = GData::scene->nextgroup->id;
  for (const CellRect& r : LevelPlayer::answers())
    if (r.area() >= 2) player.draw(r);
  ASSERT_FALSE(GData::scene->playing) << "the region is finished";
  ASSERT_FALSE(GData::scene->grouplist.empty());

  game->saveclick();  // between the two regions
  ASSERT_TRUE(GData::islookmode);
  ASSERT_TRUE(player.waitForPlay());
  ASSERT_NE(GData::scene->nextgroup->id, first);
  driver.runFor(2.5f, LevelPlayer::kFrame);
  EXPECT_TRUE(GData::islookmode);
  EXPECT_FLOAT_EQ(gridScale(), GData::scene->animation->pview) << "the camera still shows the whole picture";

  game->saveclick();
  driver.runFor(2.5f, LevelPlayer::kFrame);
  EXPECT_FALSE(GData::islookmode);
  EXPECT_FLOAT_EQ(gridScale(), GData::scene->animation->regionScale(*GData::scene->nextgroup));
}

}  // namespace
