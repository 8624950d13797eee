/*
 * Checks the asset providers BundleRes and ResBase against a package served offline from a folder
 * of small files. The fixture writes the files and starts the package; each test then builds a
 * provider over that package and the live scene. Lookups go by name within a folder for the kind
 * asked for, and a miss gives null. Several tests change the folder afterwards to tell what is
 * cached from what is looked up again.
 */
#include "framework/BundleRes.h"

#include <gtest/gtest.h>

#include <memory>

#include "PackageFolder.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TextAsset.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "framework/ResBase.h"

namespace {

class ProviderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.write("templates/Panel.json", R"({"name": "Panel", "children": [{"name": "title"}]})");
    folder.picture("sprites/icon.png", 8, 4);
    folder.picture("sheets/digits.png", 16, 8);
    // "d0" appears twice at different x, so a lookup by name shows which entry wins.
    folder.write("sheets/digits.json", R"({"sprites": [
        {"name": "d0", "x": 0, "y": 0, "w": 8, "h": 8},
        {"name": "d1", "x": 8, "y": 0, "w": 8, "h": 8},
        {"name": "d0", "x": 8, "y": 0, "w": 8, "h": 8}]})");
    folder.write("texts/BagConfig.json", R"({"Bags": []})");
    package = std::make_shared<engine::AssetPackage>("DefaultPackage", folder.root());
    package->startOffline();
  }
  // Declared first and so destroyed last: the folder outlives the package that reads from it.
  fwtest::PackageFolder folder;
  std::shared_ptr<engine::AssetPackage> package;
  engine::Scene live;
  engine::LogCapture quiet;  // misses are logged by the package; nothing to see here
};

TEST_F(ProviderTest, EveryTemplateRequestGivesANewUnparentedInstance) {
  FW::BundleRes res(package, live);
  engine::Node* a = res.getInstanceSync("Panel");
  engine::Node* b = res.getInstanceSync("Panel");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->parent(), nullptr);
  // An instance already belongs to the live scene although it has no parent yet.
  EXPECT_EQ(&a->scene(), &live);
  EXPECT_NE(a->find("title"), nullptr);
}

TEST_F(ProviderTest, MissesAreAskedAgainAndFoundOnceTheAssetExists) {
  FW::BundleRes res(package, live);
  // These first misses matter: if a provider remembered them, the same names would still give null
  // after the files are written.
  EXPECT_EQ(res.getAloneSpriteSync("late"), nullptr);
  EXPECT_EQ(res.getTextAssetSync("LevelConfig"), nullptr);
  EXPECT_EQ(res.getInstanceSync("Later"), nullptr);
  folder.picture("sprites/late.png", 2, 2);
  folder.write("texts/LevelConfig.json", R"({"levels": []})");
  folder.write("templates/Later.json", R"({"name": "Later"})");
  EXPECT_NE(res.getAloneSpriteSync("late"), nullptr);
  EXPECT_NE(res.getTextAssetSync("LevelConfig"), nullptr);
  EXPECT_NE(res.getInstanceSync("Later"), nullptr);
}

TEST_F(ProviderTest, AKindIsOnlyFoundInItsOwnFolder) {
  FW::BundleRes res(package, live);
  EXPECT_EQ(res.getAloneSpriteSync("digits"), nullptr);  // a sheet, not a single sprite
  // "icon" exists under sprites, so the null results here show that the kinds do not share one set
  // of names.
  EXPECT_EQ(res.getTextAssetSync("icon"), nullptr);
  EXPECT_EQ(res.getAudioClipSync("icon"), nullptr);
  EXPECT_EQ(res.getInstanceSync("icon"), nullptr);
}

TEST_F(ProviderTest, SheetSpritesComeFromTheCachedSheetFirstNameFirst) {
  FW::BundleRes res(package, live);
  auto first = res.getSpriteSync("digits", "d0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->rect().x, 0);  // the first of the two "d0"
  EXPECT_EQ(res.getSpriteSync("digits", "d7"), nullptr);
  // The sheet's list was cached when first read: removing its files changes nothing.
  folder.remove("sheets/digits.json");
  folder.remove("sheets/digits.png");
  // "d1" was not asked for before the files went, so the whole sheet must have been cached, not
  // just the sprite found earlier.
  EXPECT_NE(res.getSpriteSync("digits", "d1"), nullptr);
  EXPECT_EQ(res.getSpriteSync("nosheet", "d0"), nullptr);
}

TEST_F(ProviderTest, AloneSpritesAndTextsAreCachedOnceFound) {
  FW::BundleRes res(package, live);
  auto icon = res.getAloneSpriteSync("icon");
  auto text = res.getTextAssetSync("BagConfig");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(text, nullptr);
  // The same pointer comes back, so callers share one sprite, unlike templates, which give a new
  // node per request.
  EXPECT_EQ(res.getAloneSpriteSync("icon"), icon);
  EXPECT_EQ(res.getTextAssetSync("BagConfig")->text(), R"({"Bags": []})");
}

TEST_F(ProviderTest, WithoutAPackageEverythingMisses) {
  FW::BundleRes res(nullptr, live);
  EXPECT_EQ(res.getInstanceSync("Panel"), nullptr);
  EXPECT_EQ(res.getSpriteSync("digits", "d0"), nullptr);
  EXPECT_EQ(res.getTextAssetSync("BagConfig"), nullptr);
}

TEST_F(ProviderTest, TheFallbackProviderFindsSpritesByTheirOwnName) {
  // The provider is given plain pointers; the fixture's members keep the scene and the package
  // alive.
  FW::ResBase res(&live, package.get());
  EXPECT_NE(res.getSpriteSync("whatever sheet", "icon"), nullptr);
  // "d0" exists only inside a sheet, and this provider does not look there even when the sheet's
  // name is right.
  EXPECT_EQ(res.getSpriteSync("digits", "d0"), nullptr);
  engine::Node* a = res.getInstanceSync("Panel");
  engine::Node* b = res.getInstanceSync("Panel");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(res.getTextAssetSync("BagConfig"), nullptr);
}

TEST_F(ProviderTest, TheAsynchronousFormsAreNotImplemented) {
  FW::BundleRes bundle(package, live);
  FW::ResBase fallback(&live, package.get());
  // The casts give both list elements one type, so the calls go through the shared interface.
  for (FW::IRes* res : {static_cast<FW::IRes*>(&bundle), static_cast<FW::IRes*>(&fallback)}) {
    EXPECT_THROW(res->getInstance("Panel"), FW::NotImplemented);
    EXPECT_THROW(res->getSprite("digits", "d0"), FW::NotImplemented);
    EXPECT_THROW(res->getAloneSprite("icon"), FW::NotImplemented);
    // No asset "x" was written, while "icon" above exists: the exception comes either way, and a
    // miss is not reported as null here.
    EXPECT_THROW(res->getAudioClip("x"), FW::NotImplemented);
    EXPECT_THROW(res->getTextAsset("BagConfig"), FW::NotImplemented);
  }
}

}  // namespace
