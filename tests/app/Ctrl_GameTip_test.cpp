// The pause dialog and the picture capture: progress shown, the three buttons, a capture of a
// tilemap into the data directory (size and pixels), an empty tilemap and a failed write.
#include "game/screens/Ctrl_GameTip.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "GameScreenFixture.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/Tile.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/platform/Log.h"
#include "game/screens/Ctrl_SaveImage.h"
#include "tests/common/ImageShown.h"

namespace {

using hotfix::Ctrl_GameTip;
using hotfix::Ctrl_SaveImage;
using hotfix::GData;

// The tests call the dialog's own methods where a player would press its buttons, then check which
// views are still open. Level 2 is chosen before the view is looked up, so a test can overwrite
// the counts in GData::asmapdata and open the dialog to read them back. Opening is left to the
// tests because the counts must be in place first.
class CtrlGameTipTest : public apptest::GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    chooseLevel(2);
    tip = FW::FView::getView<Ctrl_GameTip>();
    ASSERT_NE(tip, nullptr);
  }
  Ctrl_GameTip* tip = nullptr;
};

TEST_F(CtrlGameTipTest, ShowsTheLevelsProgress) {
  struct ProgressCase {
    int finished;
    int all;
    const char* text;
    float slider;
  };
  // The dialog is opened again for each row without being closed, so an opening has to refresh
  // what it shows even when the view is already open. The 0 of 0 row must give 0 rather than a
  // division by zero, and 1 of 3 shows the text cut to 33% while the slider keeps the fraction.
  for (const ProgressCase& c : {ProgressCase{30, 120, "25%", 0.25f}, ProgressCase{0, 0, "0%", 0.0f},
                                ProgressCase{120, 120, "100%", 1.0f}, ProgressCase{1, 3, "33%", 0.3333333f}}) {
    GData::asmapdata->finishcount = c.finished;
    GData::asmapdata->allcount = c.all;
    FW::FView::open<Ctrl_GameTip>();
    ASSERT_TRUE(tip->isOpen());
    EXPECT_EQ(tip->TextProgress->text(), c.text);
    EXPECT_NEAR(tip->SliderProgress->value(), c.slider, 1e-6f);
  }
  EXPECT_EQ(tip->go()->parent()->name(), "layer_7");
  driver.step(0.02f);
  const engine::Bitmap frame = screenshot("pause_dialog.png");
  // Being open does not prove that a button can be seen: a wrong layer or draw order would hide
  // it. The check therefore looks for the button's image in the drawn frame and asks for a share
  // of 0.3, not for all of it.
  for (const auto* button : {&tip->Buttongame, &tip->Buttonreset, &tip->Buttonexit}) {
    const engine::Image* image = testsupport::imageOf(*button);
    ASSERT_NE(image, nullptr);
    EXPECT_GE(testsupport::shownShare(frame, *image), 0.3f) << image->node()->name() << " drawn on top";
  }
  ASSERT_NE(tip->node, nullptr);
  EXPECT_EQ(tip->node->go.get(), tip->levelnode.get());
}

TEST_F(CtrlGameTipTest, GoingOnClosesOnlyTheDialogAndLeavingClosesTheGameScreen) {
  openGame();
  FW::FView::open<Ctrl_GameTip>();
  tip->gameclick();
  EXPECT_FALSE(tip->isOpen());
  EXPECT_TRUE(game->isOpen());

  FW::FView::open<Ctrl_GameTip>();
  engine::LogCapture log;
  tip->setclick();
  EXPECT_FALSE(tip->isOpen());
  EXPECT_TRUE(game->isOpen());

  FW::FView::open<Ctrl_GameTip>();
  tip->exitclick();
  EXPECT_FALSE(tip->isOpen());
  EXPECT_FALSE(game->isOpen());
  // The board is reached through GData::scene and has its own node, so closing the game screen's
  // view is not enough; leaving must also switch the grid off.
  EXPECT_FALSE(GData::scene->grid->node()->activeSelf());
}

// The capture gets a tilemap and a camera of its own, so the expected pixels do not depend on the
// level's picture.
class CtrlSaveImageTest : public apptest::GameScreenFixture {
 protected:
  void SetUp() override {
    GameScreenFixture::SetUp();
    capture = FW::FView::getView<Ctrl_SaveImage>();
    ASSERT_NE(capture, nullptr);
    // A 21 x 21 picture: red cells on the left half, blue on the right, one green corner.
    engine::Node* node = driver.scene().createNode("capture");
    tilemap = node->addComponent<engine::Tilemap>();
    node->addComponent<engine::TilemapRenderer>();
    // One white pixel tinted by the tile's colour gives cells of a single flat colour, so a pixel
    // of the capture can be compared with the tile it came from.
    auto white = engine::Sprite::whole(std::make_shared<engine::Texture>(engine::Bitmap(1, 1, {255, 255, 255, 255}), "white"));
    auto tileOf = [&](engine::Color c) { return engine::Tile::create(white, c); };
    for (int y = 0; y < 21; ++y)
      for (int x = 0; x < 21; ++x)
        tilemap->setTile(x, y, tileOf(x < 10 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1}));
    // This replaces the red tile set by the loop. It is the one cell that tells top from bottom:
    // in a capture written upside down it would land in the last row.
    tilemap->setTile(0, 20, tileOf({0, 1, 0, 1}));
    // A camera framing exactly the picture.
    engine::Node* eye = driver.scene().createNode("capture camera");
    // The cells span 0 to 21 on both axes, so their middle is 10.5.
    eye->setLocalPosition({10.5f, 10.5f, -10});
    camera = eye->addComponent<engine::Camera>();
    // Orthographic size is half the visible height: 2 x 10.5 covers the 21 rows.
    camera->setOrthographicSize(10.5f);
  }
  Ctrl_SaveImage* capture = nullptr;
  engine::Tilemap* tilemap = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(CtrlSaveImageTest, WritesOnePixelPerCellToTheDataDirectoryAndSaysWhere) {
  engine::LogCapture log;
  ASSERT_TRUE(capture->CaptureScreenshot(tilemap, camera));
  const std::filesystem::path path = dataDir.path() / "screenshot.png";
  EXPECT_EQ(Ctrl_SaveImage::capturePath(), path);
  EXPECT_TRUE(log.contains("Screenshot saved to " + path.string()));
  auto picture = engine::Png::load(path.string());
  ASSERT_TRUE(picture.has_value());
  ASSERT_EQ(picture->width(), 21);
  ASSERT_EQ(picture->height(), 21);
  // Top row first: the top-left pixel is cell (0, 20).
  EXPECT_EQ(picture->at(0, 0).g, 255);
  // Column 3 is below 10 and so red, column 15 is blue; a mirrored picture would swap them.
  EXPECT_EQ(picture->at(3, 10).r, 255);
  EXPECT_EQ(picture->at(15, 10).b, 255);
  // A camera left with a target texture would go on drawing into it instead of the window.
  EXPECT_EQ(camera->targetTexture(), nullptr);
}

TEST_F(CtrlSaveImageTest, AnEmptyTilemapOrAFailedWriteIsReportedAndWritesNothing) {
  engine::LogCapture log;
  tilemap->clearAllTiles();
  EXPECT_FALSE(capture->CaptureScreenshot(tilemap, camera));
  EXPECT_TRUE(log.contains("no painted cell"));
  EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "screenshot.png"));
  // A null tilemap is refused with false, as an empty one is.
  EXPECT_FALSE(capture->CaptureScreenshot(nullptr, camera));

  // A tile without a sprite still counts as a painted cell, so this capture passes the empty check
  // and gets as far as writing the file.
  tilemap->setTile(0, 0, engine::Tile::create(nullptr));
  // A directory where the file should go: the write fails.
  std::filesystem::create_directories(dataDir.path() / "screenshot.png");
  // Messages of the two refused captures are dropped, so what is found below comes from the failed
  // write.
  log.clear();
  EXPECT_FALSE(capture->CaptureScreenshot(tilemap, camera));
  EXPECT_TRUE(log.contains("could not write"));
  EXPECT_FALSE(log.contains("Screenshot saved"));
}

TEST_F(CtrlSaveImageTest, TheCloseButtonClosesTheDialog) {
  FW::FView::open<Ctrl_SaveImage>();
  ASSERT_TRUE(capture->isOpen());
  EXPECT_EQ(capture->go()->parent()->name(), "layer_7");
  driver.step(0.02f);
  const engine::Bitmap frame = screenshot("capture_dialog.png");
  ASSERT_NE(testsupport::imageOf(capture->Button1), nullptr);
  EXPECT_GE(testsupport::shownShare(frame, *testsupport::imageOf(capture->Button1)), 0.3f) << "the close button drawn on top";
  capture->startdraw();
  capture->btnclick1();
  EXPECT_FALSE(capture->isOpen());
}

}  // namespace
