// Screenshots of the board (beside the test executable, for a person to look at): a region of
// lv1_1 and one of a 48 x 48 picture in play, and finished pictures after their paced reveal.
// Each is checked where a player must see something: every number in its cell and colour, the
// fixed boxes in their number's colour, the outline at the region's outer corners, and every
// cell of a finished picture in its palette colour.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/gfx/Texture.h"
#include "game/board/Scene_Tilemapcomplete.h"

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

using testsupport::colourDistance;
using testsupport::pixelAt;
using testsupport::shareOf;

class BoardLooks : public BoardFixture {
 protected:
  // The screen rectangle of cell (x, y), `inset` cells in from its edges.
  std::pair<engine::Vec2, engine::Vec2> cellSquare(int x, int y, float inset = 0.1f) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    return {screenOf(fx + inset, fy + inset), screenOf(fx + 1 - inset, fy + 1 - inset)};
  }

  // Every number of the region shows in its cell: in its palette colour while free (lightened
  // when dark), white under a box; a boxed cell is filled with its box's colour around it.
  void expectNumbersDrawn(const engine::Bitmap& frame) {
    int numbers = 0;
    for (const auto& t : board.stile->tilelist) {
      if (!t->isshow || t->txt <= 0) continue;
      ++numbers;
      const auto [a, b] = cellSquare(t->x, t->y);
      engine::Color own = board.colorlist.at(static_cast<std::size_t>(t->data->color));
      if (own.r + own.g + own.b < 0.5f) own = {own.r + 0.3f, own.g + 0.3f, own.b + 0.3f, own.a};  // dark: lightened
      const engine::Color ink = t->box ? engine::Color::white() : own;
      EXPECT_GT(shareOf(frame, a, b, ink, 40), 0.08f) << "the " << t->txt << " at " << t->x << ", " << t->y;
      if (t->box) {
        EXPECT_GT(shareOf(frame, a, b, t->box->color, 60), 0.2f) << "the box at " << t->x << ", " << t->y;
      }
    }
    EXPECT_GT(numbers, 0);
  }

  // At every outer bottom-left corner of the region (no region cell left of it or below it), the
  // outline's rounded corner shows a few pixels in along the diagonal, in the colour it has just
  // inside the middle of the cell's left edge, unlike the cell's middle. The outline is a tenth
  // of a cell wide.
  void expectOutlineCorners(const engine::Bitmap& frame, const smap::SArchiveMapGroup& region) {
    auto has = [&](int x, int y) {
      for (const auto& t : region.tiles)
        if (t.x + region.x == x && t.y + region.y == y) return true;
      return false;
    };
    int corners = 0;
    for (const auto& t : region.tiles) {
      const int x = t.x + region.x, y = t.y + region.y;
      if (has(x - 1, y) || has(x, y - 1)) continue;
      ++corners;
      const float fx = static_cast<float>(x), fy = static_cast<float>(y);
      const engine::Rgba8 corner = pixelAt(frame, screenOf(fx + 0.07f, fy + 0.07f));
      const engine::Rgba8 edge = pixelAt(frame, screenOf(fx + 0.05f, fy + 0.5f));
      const engine::Rgba8 middle = pixelAt(frame, screenOf(fx + 0.5f, fy + 0.5f));
      EXPECT_LE(colourDistance(corner, edge), 40) << "corner " << x << ", " << y;
      EXPECT_GE(colourDistance(edge, middle), 60) << "edge " << x << ", " << y;
    }
    EXPECT_GT(corners, 0);
  }

  // Every cell of the picture shows its palette colour at its centre.
  void expectPictureCells(const engine::Bitmap& frame, const smap::SArchiveMapData& record) {
    int wrong = 0;
    for (const auto& g : record.am->groups) {
      for (const auto& t : g.tiles) {
        const smap::SArchiveColor& c = record.am->colors.at(static_cast<std::size_t>(t.color));
        const engine::Rgba8 want = engine::toRgba8({c.r, c.g, c.b, 1});
        const int x = t.x + g.x, y = t.y + g.y;
        const engine::Rgba8 got = pixelAt(frame, screenOf(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
        if (colourDistance(got, want) > 8 && ++wrong <= 5) {
          ADD_FAILURE() << "cell " << x << ", " << y << " shows " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                        << " for " << int(want.r) << " " << int(want.g) << " " << int(want.b);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
};

TEST_F(BoardLooks, ARegionOfTheFirstLevelInPlay) {
  auto record = packageRecord("lv1_1");
  ASSERT_NE(record, nullptr);
  board.startgame(record);
  run(3.0f);
  ASSERT_TRUE(board.playing);
  EXPECT_GT(shownTiles(), 0);
  const engine::Bitmap frame = screenshot("board_lv1_1_region.png");
  expectNumbersDrawn(frame);
  expectOutlineCorners(frame, *board.nextgroup);
}

TEST_F(BoardLooks, ARegionOfALargePictureInPlay) {
  auto texture = landscape();
  auto record = pictureRecord(*texture);
  ASSERT_FALSE(record->am->groups.empty());
  board.startgame(record);
  run(3.0f);
  ASSERT_TRUE(board.playing);
  const engine::Bitmap frame = screenshot("board_48_region.png");
  expectNumbersDrawn(frame);
  expectOutlineCorners(frame, *board.nextgroup);
}

TEST_F(BoardLooks, FinishedPicturesAfterTheirReveal) {
  for (const char* name : {"lv1_1", "landscape48"}) {
    auto record = std::string(name) == "lv1_1" ? packageRecord(name) : pictureRecord(*landscape());
    board.lookgame(record);
    run(2.5f);
    EXPECT_TRUE(board.stilemapcomplete->tilelist.empty()) << name;
    const engine::Bitmap frame = screenshot(std::string("board_") + name + "_finished.png");
    expectPictureCells(frame, *record);
  }
}

}  // namespace
