// The board's kept layers never show a stale picture: at every step of a level's play (the
// paced reveal, a region's tiles popping in, the camera's moves, a box dragged and committed, a
// pulse, the hint, the look toggle there and back, a window resize) a frame drawn with the kept
// layers equals the same frame with every layer composed again (at the resolution shown: while
// a move's picture is composed band by band, the picture of before stands in); and a camera move
// only carries the layers, composing each once, spread over its first frames (the outline over
// the picture after the picture).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BoardFixture.h"
#include "engine/gfx/CachedLayer.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/Texture.h"
#include "game/board/SceneTileNode.h"
#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Tilemapline.h"

namespace {

using boardtest::BoardFixture;

// A 24 x 24 picture of four colour bands with a square in the middle: a few regions.
std::shared_ptr<engine::Texture> bands() {
  auto t = std::make_shared<engine::Texture>(24, 24, "bands24");
  const engine::Color a{0.9f, 0.3f, 0.2f}, b{0.2f, 0.6f, 0.3f}, c{0.3f, 0.5f, 0.9f}, d{0.95f, 0.8f, 0.2f};
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) {
      engine::Color px = y < 6 ? a : y < 12 ? b : y < 18 ? c : a;
      if (x >= 8 && x < 16 && y >= 8 && y < 16) px = d;
      t->setPixel(x, y, px);
    }
  return t;
}

class BoardLayers : public BoardFixture {
 protected:
  // Bands of a few rows, so that a move's composition takes several frames of this small board.
  void SetUp() override {
    BoardFixture::SetUp();
    engine::CachedLayer::setBandTexels(kBandTexels);
  }
  void TearDown() override {
    engine::CachedLayer::setComposeEveryFrame(false);
    engine::CachedLayer::setBandTexels(0);
    BoardFixture::TearDown();
  }
  static constexpr int kBandTexels = 40000;

  engine::CachedLayer* pictureLayer() { return board.frame->node()->parent()->getComponent<engine::CachedLayer>(); }
  engine::CachedLayer* outlineLayer() { return board.linegroup->getComponent<engine::CachedLayer>(); }

  // The frame drawn with the kept layers, then with every layer composed afresh: the same pixels.
  void expectFresh(const std::string& when) {
    engine::FrameRenderer::drawFrame(driver.scene(), *out);
    const engine::Bitmap kept = out->readPixels();
    engine::CachedLayer::setComposeEveryFrame(true);
    engine::FrameRenderer::drawFrame(driver.scene(), *out);
    engine::CachedLayer::setComposeEveryFrame(false);
    const engine::Bitmap fresh = out->readPixels();
    out->present();
    ASSERT_EQ(kept.width(), fresh.width());
    int differing = 0;
    for (int y = 0; y < kept.height(); ++y)
      for (int x = 0; x < kept.width(); ++x) differing += kept.at(x, y) == fresh.at(x, y) ? 0 : 1;
    EXPECT_EQ(differing, 0) << "pixels of a kept layer differ from a fresh one " << when;
  }
  // Frames of 0.02 s, each checked.
  void frames(int n, const std::string& when) {
    for (int i = 0; i < n; ++i) {
      driver.step(0.02f);
      expectFresh(when + ", frame " + std::to_string(i));
      if (HasFailure()) return;
    }
  }

  std::unique_ptr<engine::Renderer2D> out = engine::Renderer2D::createHeadless(kWidth, kHeight);
};

TEST_F(BoardLayers, AKeptFrameEqualsAFreshOneThroughoutPlay) {
  auto record = pictureRecord(*bands());
  ASSERT_GE(record->am->groups.size(), 2u);
  record->cglist.push_back(record->am->groups.back().id);  // an earlier visit: a paced reveal first
  board.startgame(record);
  frames(75, "during the paced reveal and the wait after it");
  frames(110, "while the region starts: pop-ins and the camera moving in");
  ASSERT_TRUE(board.playing);
  run(1.0f);
  expectFresh("with the region at rest");

  const auto& tiles = board.stile->tilelist;
  ASSERT_FALSE(tiles.empty());
  tiles.front()->ani1();
  frames(30, "during a tile's pulse");

  // A box dragged over two cells of the region, checked while in progress and once committed.
  const smap::SArchiveMapGroup& region = *board.nextgroup;
  const engine::Vec2 from = cellCentre(region.x, region.y);
  driver.press(from);
  frames(2, "with a box pressed");
  driver.moveTo(cellCentre(region.x + 1, region.y));
  frames(3, "with a box dragged");
  driver.release();
  frames(10, "after the box's release");

  board.showtips();
  frames(5, "with the hint shown");
  board.removetips();
  frames(3, "with the hint gone");

  board.lookAll();
  frames(110, "while the camera goes out to the whole picture");
  board.lookGame();
  frames(80, "while the camera comes back to the region");

  // Another region's outline, laid out with the same nodes at other cells.
  for (const auto& group : record->am->groups)
    if (group.id != region.id) {
      board.stilemapline->drawline(group);
      break;
    }
  frames(2, "after the outline moved to another region");

  out->resize(720, 960);
  camera->setViewportSize(720, 960);
  frames(3, "after the window grew wider");
}

TEST_F(BoardLayers, ACameraMoveComposesEachLayerOnceSpreadOverItsFirstFrames) {
  auto record = pictureRecord(*bands());
  board.startgame(record);
  run(4.0f);
  ASSERT_TRUE(board.playing);
  expectFresh("before the move");
  engine::FrameRenderer::drawFrame(driver.scene(), *out);
  const std::uint64_t picture = pictureLayer()->compositions(), outline = outlineLayer()->compositions();
  engine::CachedLayer::setBandTexels(kBandTexels / 8);  // bands of the outline at the whole picture's scale too
  board.lookAll();
  int banded = 0, lastBanded = -1, outlineBanded = 0, firstOutlineBanded = -1;
  const int moveFrames = 110;
  for (int i = 0; i < moveFrames; ++i) {
    driver.step(0.02f);
    expectFresh("during the move, frame " + std::to_string(i));
    if (HasFailure()) return;
    if (pictureLayer()->composingInBands()) {
      EXPECT_EQ(pictureLayer()->compositions(), picture) << "a picture counted before it is whole";
      ++banded, lastBanded = i;
    }
    if (outlineLayer()->composingInBands()) {
      EXPECT_EQ(outlineLayer()->compositions(), outline) << "an outline counted before it is whole";
      if (outlineBanded++ == 0) firstOutlineBanded = i;
    }
  }
  // Composed in several bands, whole well before the move ends, once; nothing on later frames.
  // The outline over the picture in bands too, once the picture is whole.
  EXPECT_GT(banded, 2);
  EXPECT_LT(lastBanded, 60);
  EXPECT_GT(outlineBanded, 1);
  EXPECT_GT(firstOutlineBanded, lastBanded);
  EXPECT_EQ(pictureLayer()->compositions(), picture + 1);
  EXPECT_EQ(outlineLayer()->compositions(), outline + 1);
  EXPECT_NEAR(gridScale(), board.animation->pview, 1e-5f);
  expectFresh("after the move");
}

// A move that ends before its picture is whole (bands of one row) shows the whole, current
// picture once at rest.
TEST_F(BoardLayers, AMoveEndingBeforeItsPictureIsWholeShowsItWholeAtRest) {
  auto record = pictureRecord(*bands());
  board.startgame(record);
  run(4.0f);
  ASSERT_TRUE(board.playing);
  expectFresh("before the move");
  engine::CachedLayer::setBandTexels(1);
  board.lookAll();
  frames(3, "early in a move of one-row bands");
  EXPECT_TRUE(pictureLayer()->composingInBands());
  run(3.0f);
  EXPECT_NEAR(gridScale(), board.animation->pview, 1e-5f);
  expectFresh("at rest after the move");
  EXPECT_FALSE(pictureLayer()->composingInBands());
}

}  // namespace
