// The committed package as the game itself reads it: the engine's package loader finds
// every sprite, sheet sprite, clip and text the game asks for by name and decodes it,
// the board sprites come out at the sizes the board lays them out at, and the two
// configuration texts go through the game's own readers whole. The other asset tests
// read the files with the tools' readers; a file those accept but the game cannot
// load (a sheet setting the loader ignores, a clip its decoder refuses, a key the
// configuration reader rejects) fails only here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetPackage.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/platform/Log.h"
#include "game/data/BagConfigVO.h"
#include "game/data/ConfigText.h"
#include "game/data/LevelConfigVO.h"
#include "game/data/Tools.h"
#include "tests/assets/PackageFiles.h"

namespace {

class DefaultPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    ASSERT_TRUE(package.startOffline());
    ASSERT_TRUE(package.isStarted());
  }

  // The pack list as the home view reads it; empty (with a failure) when the reader refuses it.
  hotfix::BagConfigVO packs() {
    hotfix::BagConfigVO config;
    auto text = package.loadText("BagConfig");
    if (!text) {
      ADD_FAILURE() << "no text \"BagConfig\"";
      return config;
    }
    EXPECT_TRUE(hotfix::ConfigText::read("BagConfig", text->text(), config)) << (log.lines().empty() ? "" : log.lines().back().text);
    return config;
  }

  engine::LogCapture log;
  engine::AssetPackage package{engine::AssetPackage::kDefaultName, assettest::packageDir()};
};

}  // namespace

TEST_F(DefaultPackage, ConfigurationTextsReadWholeThroughTheGameReaders) {
  const hotfix::BagConfigVO bags = packs();
  ASSERT_FALSE(bags.bags.empty());
  EXPECT_EQ(bags.bags.front().id, 1);  // the tutorial plays "lv1_1" and then opens "lv1_2"
  EXPECT_GE(bags.bags.front().count, 2);

  hotfix::LevelConfigVO levels;
  auto text = package.loadText("LevelConfig");
  ASSERT_TRUE(text);
  EXPECT_TRUE(hotfix::ConfigText::read("LevelConfig", text->text(), levels));
  ASSERT_EQ(levels.levels.size(), bags.bags.size());
  for (std::size_t i = 0; i < bags.bags.size(); ++i) {
    EXPECT_EQ(levels.levels[i].id, bags.bags[i].id);
    EXPECT_EQ(levels.levels[i].count, bags.bags[i].count);
  }
}

TEST_F(DefaultPackage, EveryPackIconAndLevelPictureLoads) {
  for (const hotfix::BagConfigNodeVO& pack : packs().bags) {
    EXPECT_TRUE(package.loadSprite(pack.icon)) << "pack " << pack.id << " icon \"" << pack.icon << "\"";
    for (int n = 1; n <= pack.count; ++n) {
      const std::string name = "lv" + std::to_string(pack.id) + "_" + std::to_string(n);
      auto sprite = package.loadSprite(name);
      ASSERT_TRUE(sprite) << name;
      EXPECT_TRUE(sprite->texture() && sprite->texture()->width() >= 2 && sprite->texture()->height() >= 2) << name;
    }
  }
  // The tutorial's title is fixed at this size; the picture must show just that much.
  auto tutorial = package.loadSprite("lv1_1");
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(hotfix::Tools::getTextureTile(*tutorial->texture()), "21 X 21 Pixels");
}

TEST_F(DefaultPackage, BoardSpritesLoadAtTheSizeTheBoardLaysThemOut) {
  struct Case {
    std::string sheet;  // "" for a single sprite
    std::string name;
    float units;  // side in board units (one cell = 1)
  };
  std::vector<Case> cases = {{"", "tileicon", 1.0f}, {"", "background2", 1.0f}};
  for (int k = 0; k < 16; ++k) cases.push_back({"textgroup", "textgroup_" + std::to_string(k), 1.0f});
  // Each outline sheet holds the quarter-cell sprites of the masks that contain its bit.
  for (int bit : {1, 2, 4, 8})
    for (int mask = 1; mask < 16; ++mask)
      if (mask & bit) {
        const std::string sheet = "biankuang_" + std::to_string(bit);
        cases.push_back({sheet, sheet + "_" + std::to_string(mask), 0.5f});
      }
  for (const Case& c : cases) {
    std::shared_ptr<engine::Sprite> sprite;
    if (c.sheet.empty()) {
      sprite = package.loadSprite(c.name);
    } else if (auto sheet = package.loadSheet(c.sheet)) {
      sprite = sheet->find(c.name);
    }
    ASSERT_TRUE(sprite) << c.sheet << " " << c.name;
    EXPECT_FLOAT_EQ(sprite->sizeInUnits().x, c.units) << c.name;
    EXPECT_FLOAT_EQ(sprite->sizeInUnits().y, c.units) << c.name;
  }
}

TEST_F(DefaultPackage, EveryClipDecodesWithItsLength) {
  struct Case {
    const char* name;
    float minSeconds, maxSeconds;
  };
  const Case cases[] = {{"bgmusic1", 30, 60},     {"bgmusic2", 30, 60},  {"bgmusic3", 30, 60},    {"bgmusic4", 30, 60},
                        {"bgmusic5", 30, 60},     {"ui_button", 0.05f, 1}, {"active_tile", 0.05f, 1}, {"move", 0.05f, 1},
                        {"shuaxin", 0.05f, 1},    {"wanche1", 0.5f, 3.5f}, {"wancheng2", 0.5f, 3.5f}, {"tishi", 0.5f, 3.5f}};
  for (const Case& c : cases) {
    auto clip = package.loadClip(c.name);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_GE(clip->length(), c.minSeconds) << c.name;
    EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
  }
}

TEST_F(DefaultPackage, LoadsTheRestWithoutComplaint) {
  packs();
  for (const char* name : {"newui27", "newui28"}) EXPECT_TRUE(package.loadSprite(name)) << name;
  for (const char* sheet : {"textgroup", "biankuang_1", "biankuang_2", "biankuang_4", "biankuang_8"})
    EXPECT_TRUE(package.loadSheet(sheet)) << sheet;
  for (const auto& level : assettest::configuredLevelNames()) package.loadSprite(level);
  // A damaged setting or a sheet rectangle the loader refuses is logged, not fatal: catch it here.
  for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}
