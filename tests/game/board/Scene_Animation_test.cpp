// Camera moves and the board frame: targets at the tweens' end times, a new move replacing a
// running one, fits of pictures with an empty side, frame and back sizes.
#include "game/board/Scene_Animation.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/board/Scene_GameBack.h"

namespace {

using boardtest::BoardFixture;
using engine::Vec3;

// Only the bounding box is filled in: id and tiles keep their defaults, because the camera tests
// work from the box alone.
smap::SArchiveMapGroup box(int x, int y, int w, int h) {
  smap::SArchiveMapGroup g;
  g.x = x;
  g.y = y;
  g.w = w;
  g.h = h;
  return g;
}

class CameraTest : public BoardFixture {
 protected:
  hotfix::Scene_Animation& camera() { return *board.animation; }
  engine::Node& grid() { return *board.grid->node(); }
  // Compares the grid's scale and position on x and y; z is not checked, so the zero passed in
  // each target has no effect.
  void expectAt(float scale, Vec3 position, const char* what) {
    EXPECT_NEAR(grid().localScale().x, scale, 1e-5f) << what;
    EXPECT_NEAR(grid().localScale().y, scale, 1e-5f) << what;
    EXPECT_NEAR(grid().localPosition().x, position.x, 1e-4f) << what;
    EXPECT_NEAR(grid().localPosition().y, position.y, 1e-4f) << what;
  }
};

TEST(CameraFit, PicturesFitTheViewAndAnEmptySideGivesADefinedFit) {
  struct Case {
    float w, h, pview, cx, cy;
  };
  // The fit is plain arithmetic on the sizes given to init, so no board is needed behind the
  // camera here.
  hotfix::Scene_Animation a(nullptr);
  // The fit is the smaller of 10 / w and 14 / h: 20 x 10 gives min(0.5, 1.4) = 0.5, and 4 x 28
  // gives min(2.5, 0.5) = 0.5. An empty side drops out of the choice, so 0 x 10 gives 14 / 10 =
  // 1.4, and with both sides empty the scale is 1. The centre is half of each side in every case.
  for (Case c : {Case{20, 10, 0.5f, 10, 5}, Case{4, 28, 0.5f, 2, 14}, Case{0, 10, 1.4f, 0, 5}, Case{20, 0, 0.5f, 10, 0},
                 Case{0, 0, 1, 0, 0}}) {
    a.init(10, 14, c.w, c.h);
    EXPECT_FLOAT_EQ(a.pview, c.pview) << c.w << " x " << c.h;
    EXPECT_FLOAT_EQ(a.drawcentrex, c.cx);
    EXPECT_FLOAT_EQ(a.drawcentrey, c.cy);
  }
}

TEST_F(CameraTest, MovesEndOnTheirTargets) {
  camera().init(10, 14, 20, 10);
  camera().showall();
  // The view is set without running the clock. The grid is moved by minus the picture's centre
  // times the scale: (10, 5) * 0.5 gives (-5, -2.5).
  expectAt(0.5f, {-5, -2.5f, 0}, "showall");
  // A wait of 1.0 s and then a move of 1.5 s: at 0.95 s nothing has moved, and at 2.55 s the move
  // is over. The region's centre is (4 + 2.5, 6 + 1.5) = (6.5, 7.5), shown at scale 1.
  camera().gotogroup(1.0f, 1.5f, box(4, 6, 5, 3));
  run(0.95f);
  expectAt(0.5f, {-5, -2.5f, 0}, "still waiting");
  run(1.6f);
  expectAt(1, {-6.5f, -7.5f, 0}, "gotogroup");
  // The same centre stays in the middle of the view while the scale drops to 0.5, which gives 6.5
  // * 0.5 = 3.25 and 7.5 * 0.5 = 3.75.
  camera().zoomout(box(4, 6, 5, 3), 1.0f, 0.5f);
  run(1.05f);
  expectAt(0.5f, {-3.25f, -3.75f, 0}, "zoomout");
  camera().completeall(2.0f);
  run(2.05f);
  expectAt(0.5f, {-5, -2.5f, 0}, "completeall");
}

TEST_F(CameraTest, ANewMoveReplacesARunningOne) {
  camera().init(10, 14, 20, 10);
  camera().showall();
  camera().gotogroup(0.5f, 1.5f, box(4, 6, 5, 3));
  run(1.0f);  // the zoom-in is under way when the look toggle asks for the whole picture
  camera().completeall(2.0f);
  run(2.05f);
  expectAt(0.5f, {-5, -2.5f, 0}, "whole picture");
  run(1.0f);  // the replaced move never comes back
  expectAt(0.5f, {-5, -2.5f, 0}, "still the whole picture");
  // Left alone, this move would end centred on (1, 1) at scale 0.5, that is at (-0.5, -0.5). The
  // run below passes its end time, so a move that outlived showall would be seen there.
  camera().zoomout(box(0, 0, 2, 2), 1.0f, 0.5f);
  camera().showall();  // an immediate view stops a move too
  run(1.1f);
  expectAt(0.5f, {-5, -2.5f, 0}, "showall after a move");
}

TEST(CameraRegionScale, ARegionTooLargeForTheViewIsShownSmallerToFitIt) {
  struct Case {
    float viewW, viewH;
    int w, h;
    float scale;
  };
  hotfix::Scene_Animation a(nullptr);
  // The region is fitted with one extra cell on each axis and never enlarged: min(1, viewW / (w +
  // 1), viewH / (h + 1)). 10 x 15 gives min(1, 11 / 11, 19.56 / 16) = 1, and 12 x 3 is bound by
  // its width at 11 / 13. A view without a size gives 1.
  for (Case c : {Case{11, 19.56f, 10, 15, 1}, Case{11, 19.56f, 9, 14, 1}, Case{11, 19.56f, 12, 3, 11.0f / 13},
                 Case{15, 8.4375f, 13, 15, 8.4375f / 16}, Case{0, 0, 40, 40, 1}}) {
    a.viewWidth = c.viewW;
    a.viewHeight = c.viewH;
    EXPECT_FLOAT_EQ(a.regionScale(box(0, 0, c.w, c.h)), c.scale) << c.w << " x " << c.h;
  }
}

TEST_F(CameraTest, AWideRegionOnALowWindowComesWhollyIntoView) {
  camera().viewWidth = 15;
  camera().viewHeight = 8.4375f;
  // No wait and a move of 1 s. The centre is (2 + 6.5, 1 + 7.5) = (8.5, 8.5), and the height sets
  // the scale, as 8.4375 / 16 is less than 15 / 14.
  camera().gotogroup(0, 1, box(2, 1, 13, 15));
  run(1.05f);
  const float s = 8.4375f / 16;
  expectAt(s, {-8.5f * s, -8.5f * s, 0}, "fitted region");
}

TEST_F(CameraTest, FrameAndBackAreSizedToThePicture) {
  // The frame is 3 units larger than the picture on each axis, the back is exactly its size, and
  // both sit on the picture's centre (6, 4) at different depths. The expected back colour is a
  // translucent grey, not the white passed in here.
  board.sback->format(12, 8, engine::Color::white(), nullptr);
  EXPECT_EQ(board.frame->size(), engine::Vec2(15, 11));
  EXPECT_EQ(board.frame->node()->localPosition(), Vec3(6, 4, 9));
  EXPECT_EQ(board.back->size(), engine::Vec2(12, 8));
  EXPECT_EQ(board.back->node()->localPosition(), Vec3(6, 4, 8));
  EXPECT_EQ(board.back->color(), engine::Color(0.2f, 0.2f, 0.2f, 0.7f));
}

}  // namespace
