#include "game/data/Tools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Log.h"
#include "framework/FC.h"
#include "framework/FScene.h"
#include "game/data/GData.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SRandom.h"
#include "tests/engine/UiFixture.h"

namespace hotfix {
namespace {

// A resource provider that knows a few single sprites by name.
class PictureShelf : public FW::IRes {
 public:
  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
  engine::Node* getInstanceSync(const std::string&) override { return nullptr; }
  std::shared_ptr<engine::Sprite> getSpriteSync(const std::string&, const std::string&) override { return nullptr; }
  std::shared_ptr<engine::Sprite> getAloneSpriteSync(const std::string& name) override {
    // Looks up with find rather than operator[], so asking for an unknown name yields null without
    // adding an entry to the shelf.
    auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
  }
  std::shared_ptr<engine::AudioClip> getAudioClipSync(const std::string&) override { return nullptr; }
  std::shared_ptr<engine::TextAsset> getTextAssetSync(const std::string&) override { return nullptr; }
};

// A w x h texture, opaque inside the given columns and rows (inclusive), transparent elsewhere.
std::shared_ptr<engine::Texture> picture(int w, int h, int x0, int x1, int y0, int y1) {
  auto texture = std::make_shared<engine::Texture>(w, h);
  for (int y = y0; y <= y1; ++y) {
    // The opaque part has two colours split at the integer midpoint: for columns 2 to 17 the
    // midpoint is 9, so 2 to 8 are red and 9 to 17 blue.
    for (int x = x0; x <= x1; ++x) texture->setPixel(x, y, x < (x0 + x1) / 2 ? engine::Color{1, 0, 0, 1} : engine::Color{0, 0, 1, 1});
  }
  return texture;
}

TEST(Tools, Colours) {
  EXPECT_EQ(Tools::getcolor(ColorVO{0.25f, 0.5f, 1}), (engine::Color{0.25f, 0.5f, 1, 1}));
  engine::Color paper = Tools::getcolorstring("#F3E5BC");
  // F3 is 243, and 243 / 255 is about 0.953; the other two channels follow the same way.
  EXPECT_NEAR(paper.r, 0.953f, 0.001f);
  EXPECT_NEAR(paper.g, 0.898f, 0.001f);
  EXPECT_NEAR(paper.b, 0.737f, 0.001f);
  EXPECT_EQ(paper.a, 1.0f);
  // Text that is no colour gives white with alpha 0, not an opaque fallback.
  EXPECT_EQ(Tools::getcolorstring("paper"), (engine::Color{1, 1, 1, 0}));
}

TEST(Tools, TheVisibleSizeOfAPicture) {
  // Both bounds are inclusive: columns 5 to 25 make 25 - 5 + 1 = 21.
  EXPECT_EQ(Tools::getTextureTile(*picture(32, 32, 5, 25, 3, 23)), "21 X 21 Pixels");
  EXPECT_EQ(Tools::getTextureTile(*picture(30, 20, 0, 29, 7, 7)), "30 X 1 Pixels");
  // The negative sizes equal 0 - 16 + 1 and 0 - 8 + 1, so callers can't take the text for a valid
  // size when no pixel is visible.
  EXPECT_EQ(Tools::getTextureTile(engine::Texture(16, 8)), "-15 X -7 Pixels") << "nothing visible";
}

class CreateGameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = std::move(FW::FC::Res);
    auto provider = std::make_unique<PictureShelf>();
    // Taken before the move below hands ownership to FW::FC::Res; the pointer is valid only until
    // TearDown replaces the provider.
    shelf = provider.get();
    FW::FC::Res = std::move(provider);
    savedW = GData::GameW;
    savedH = GData::GameH;
    // A fixed seed keeps the random cut the same from run to run.
    smap::SRandom::seed(11);
  }
  void TearDown() override {
    FW::FC::Res = std::move(previous);
    GData::GameW = savedW;
    GData::GameH = savedH;
  }
  static LevelVO level(const std::string& resname) {
    LevelVO vo;
    vo.resname = resname;
    vo.cut = LevelCutVO{0.03f, 0.5f, 3, 9, 14, 14, 40};
    return vo;
  }

  std::unique_ptr<FW::IRes> previous;
  PictureShelf* shelf = nullptr;
  std::int32_t savedW = 0, savedH = 0;
  engine::LogCapture log;
};

TEST_F(CreateGameDataTest, BuildsAFreshRecordWithTheCutCappedByTheBoard) {
  shelf->sprites["lv1_1"] = engine::Sprite::whole(picture(20, 16, 2, 17, 2, 13));
  GData::GameW = 9;
  // The level allows 14 x 14, so a 9 x 14 board limits only the width.
  GData::GameH = 14;
  LevelVO vo = level("lv1_1");
  std::shared_ptr<smap::SArchiveMapData> data = Tools::creategamedata(vo);
  ASSERT_TRUE(data);
  EXPECT_TRUE(log.contains("-----------------:9   14"));
  EXPECT_EQ(vo.cut->maxw, 14) << "the parameters themselves are left as they are";
  ASSERT_TRUE(data->am);
  // The record keeps the whole 20 x 16 picture, transparent margin included, not the 16 x 12
  // opaque part.
  EXPECT_EQ(data->am->w, 20);
  EXPECT_EQ(data->am->h, 16);
  EXPECT_TRUE(data->cglist.empty());
  EXPECT_EQ(data->finishcount, 0);
  EXPECT_GT(data->allcount, 0);
  EXPECT_FALSE(data->gamemap);
}

TEST_F(CreateGameDataTest, AMissingPictureOrCutGivesNoRecord) {
  EXPECT_EQ(Tools::creategamedata(level("lv9_9")), nullptr);
  EXPECT_TRUE(log.contains("名字错误"));
  // Without clearing, text logged by the first refusal would still be there for the next check.
  log.clear();
  // The picture exists this time, so the absent cut is the only reason left to refuse.
  shelf->sprites["lv1_1"] = engine::Sprite::whole(picture(8, 8, 0, 7, 0, 7));
  LevelVO noCut = level("lv1_1");
  noCut.cut.reset();
  EXPECT_EQ(Tools::creategamedata(noCut), nullptr);
  EXPECT_TRUE(log.contains("no cut parameters"));
}

TEST_F(CreateGameDataTest, APictureAboveTheLevelPictureSizeIsRefusedAsAMissingOne) {
  struct Case {
    int w, h;
    bool refused;
  };
  // 64 itself is still accepted, and each side is exceeded alone before both are.
  for (Case c : {Case{64, 64, false}, Case{65, 16, true}, Case{16, 65, true}, Case{2000, 2000, true}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    log.clear();
    // Opaque pixels stop at 64 per side, so the 2000 x 2000 case sets 4096 pixels instead of four
    // million.
    shelf->sprites["lv1_1"] = engine::Sprite::whole(picture(c.w, c.h, 0, std::min(c.w, 64) - 1, 0, std::min(c.h, 64) - 1));
    const bool built = Tools::creategamedata(level("lv1_1")) != nullptr;
    EXPECT_EQ(built, !c.refused);
    EXPECT_EQ(log.contains("名字错误"), c.refused);
    EXPECT_EQ(log.contains("level picture \"lv1_1\" is " + std::to_string(c.w) + " x " + std::to_string(c.h) +
                           " pixels, larger than the 64 x 64 a level picture may be"),
              c.refused);
  }
}

}  // namespace
}  // namespace hotfix

namespace hotfix {
namespace {

TEST(Tools, AWorldPointBecomesALocalPointOfTheRectanglesParent) {
  FW::FScene::reset();
  engine::testui::UiFixture ui;  // a 750 x 1500 screen, canvas scale 0.5
  engine::Node* eye = ui.scene.createNode("Main Camera");
  eye->setLocalPosition({0, 0, -10});
  auto* camera = eye->addComponent<engine::Camera>();
  // Orthographic size is half the view height: 10 units over 1500 pixels.
  camera->setOrthographicSize(5);  // 150 pixels per world unit
  camera->setViewportSize(750, 1500);
  engine::RectTransform* panel = ui.rect(ui.root, "Panel", {600, 600}, {100, 0});
  engine::RectTransform* hand = ui.rect(panel->node(), "Hand", {50, 50}, {20, 20});
  // World (1, 2) is 150 and 300 pixels right of and above the centre: design (300, 600).
  engine::Vec2 local = Tools::ScreenPointToLocalPoint(*hand, {1, 2, 0});
  // The panel sits 100 to the right, so 300 - 100 = 200, while y stays 600. The hand's own offset
  // of 20 plays no part, since the result is in its parent's space.
  EXPECT_NEAR(local.x, 200, 1e-3);
  EXPECT_NEAR(local.y, 600, 1e-3);

  camera->node()->setActive(false);
  EXPECT_EQ(Tools::ScreenPointToLocalPoint(*hand, {1, 2, 0}), (engine::Vec2{0, 0})) << "no main camera";
}

}  // namespace
}  // namespace hotfix
