// Screenshots of the board (beside the test executable, for a person to look at): a region of
// lv1_1 and one of a 48 x 48 picture in play, and finished pictures after their paced reveal.
// Each is checked where a player must see something: every number in its cell and colour, the
// fixed boxes in their number's colour, the outline at the region's outer corners, and every
// cell of a finished picture in its palette colour.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/gfx/Texture.h"
#include "game/board/Scene_Tilemapcomplete.h"
#include "tests/common/BoardPixels.h"

namespace {

using boardtest::BoardFixture;

// A 48 x 48 landscape: sky, sun, two hills, a house with a red roof, a path.
std::shared_ptr<engine::Texture> landscape() {
  auto t = std::make_shared<engine::Texture>(48, 48, "landscape48");
  const engine::Color sky{0.45f, 0.75f, 0.95f}, sun{1.0f, 0.85f, 0.2f}, hill{0.3f, 0.7f, 0.3f}, far{0.2f, 0.5f, 0.35f},
      wall{0.95f, 0.9f, 0.75f}, roof{0.8f, 0.2f, 0.2f}, door{0.45f, 0.25f, 0.1f}, path{0.85f, 0.7f, 0.45f};
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      engine::Color c = sky;
      const int dx = x - 36, dy = y - 38;
      if (dx * dx + dy * dy <= 25) c = sun;
      if (y < 22 + (x < 24 ? x / 3 : (48 - x) / 3)) c = far;
      if (y < 14 + (x > 16 ? (x - 16) / 4 : 0)) c = hill;
      if (x >= 8 && x < 20 && y >= 12 && y < 22) c = wall;
      if (y >= 22 && y < 28 && x >= 6 + (y - 22) && x < 22 - (y - 22)) c = roof;
      if (x >= 12 && x < 15 && y >= 12 && y < 18) c = door;
      if (y < 12 && x >= 12 - (11 - y) / 3 && x < 15 + (11 - y) / 3) c = path;
      t->setPixel(x, y, c);
    }
  return t;
}

class BoardLooks : public BoardFixture {};

TEST_F(BoardLooks, ARegionOfTheFirstLevelInPlay) {
  auto record = packageRecord("lv1_1");
  ASSERT_NE(record, nullptr);
  board.startgame(record);
  run(3.0f);
  ASSERT_TRUE(board.playing);
  EXPECT_GT(shownTiles(), 0);
  const engine::Bitmap frame = screenshot("board_lv1_1_region.png");
  testsupport::expectNumbersDrawn(frame, board);
  testsupport::expectOutlineCorners(frame, board);
}

TEST_F(BoardLooks, ARegionOfALargePictureInPlay) {
  auto texture = landscape();
  auto record = pictureRecord(*texture);
  ASSERT_FALSE(record->am->groups.empty());
  board.startgame(record);
  run(3.0f);
  ASSERT_TRUE(board.playing);
  const engine::Bitmap frame = screenshot("board_48_region.png");
  testsupport::expectNumbersDrawn(frame, board);
  testsupport::expectOutlineCorners(frame, board);
}

TEST_F(BoardLooks, FinishedPicturesAfterTheirReveal) {
  for (const char* name : {"lv1_1", "landscape48"}) {
    auto record = std::string(name) == "lv1_1" ? packageRecord(name) : pictureRecord(*landscape());
    board.lookgame(record);
    run(2.5f);
    EXPECT_TRUE(board.stilemapcomplete->tilelist.empty()) << name;
    const engine::Bitmap frame = screenshot(std::string("board_") + name + "_finished.png");
    testsupport::expectPictureCells(frame, board, *record);
  }
}

}  // namespace
