/*
 * Checks pictures from raw bitmap to sprite sheet: pixel access and change counting in textures,
 * PNG files written and read back, and sprite rectangles cut from a texture. Much of it turns on
 * row order, since a Bitmap stores its top row first while the pixel calls of Texture count from
 * the bottom. Failures are expected to come back as empty results or null with a log entry, which
 * LogCapture collects for the checks.
 */
#include "engine/gfx/Texture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/Png.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteSheet.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

// A 3 x 2 picture whose top row is red, green, blue and bottom row is white, black, half-clear.
Bitmap sample() {
  // Rows count from the top here, so y = 0 is the red, green and blue row.
  Bitmap b(3, 2);
  b.set(0, 0, {255, 0, 0, 255});
  b.set(1, 0, {0, 255, 0, 255});
  b.set(2, 0, {0, 0, 255, 255});
  b.set(0, 1, {255, 255, 255, 255});
  b.set(1, 1, {0, 0, 0, 255});
  // Four different channel values, so swapped channels or a lost alpha would show.
  b.set(2, 1, {10, 20, 30, 128});
  return b;
}

// Tests that write files use different names, and nope.png must never be written, because two
// checks rely on its absence.
std::string tempPath(const std::string& name) { return (std::filesystem::path(::testing::TempDir()) / name).string(); }

}  // namespace

TEST(Texture, ReadsBackBottomRowFirstAsUnitFloats) {
  Texture t(sample());
  const auto px = t.getPixels();
  ASSERT_EQ(px.size(), 6u);
  // Element y * w + x with y = 0 the bottom row: the bottom row (white, black, half) comes first.
  EXPECT_EQ(px[0], Color(1, 1, 1, 1));
  EXPECT_EQ(px[1], Color(0, 0, 0, 1));
  EXPECT_EQ(px[2], Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 128 / 255.0f));
  // Index 3 is 1 * 3 + 0, the left pixel of the upper row.
  EXPECT_EQ(px[3], Color(1, 0, 0, 1));
  EXPECT_EQ(px[5], Color(0, 0, 1, 1));
  EXPECT_EQ(t.getPixel(1, 1), Color(0, 1, 0, 1));
  // Valid x values are 0 to 2, so 3 is just past the edge and reads as clear instead of failing.
  EXPECT_EQ(t.getPixel(3, 0), Color::clear()) << "outside the picture";
}

TEST(Texture, WritesInTheSameOrientationAndCountsChanges) {
  Texture t(2, 2);
  const auto v0 = t.version();
  t.setPixel(0, 0, Color(1, 0, 0, 1));  // bottom-left
  // With a height of 2, bottom row 0 is stored as row 2 - 1 - 0 = 1.
  EXPECT_EQ(t.bitmap().at(0, 1), (Rgba8{255, 0, 0, 255})) << "storage keeps the top row first";
  EXPECT_GT(t.version(), v0);

  // Bottom-left, bottom-right, top-left, top-right: four different colours, so a flipped or
  // shifted row would be noticed.
  std::vector<Color> all{Color(0, 0, 1, 1), Color(0, 1, 0, 1), Color(1, 1, 1, 1), Color(0, 0, 0, 0)};
  t.setPixels(all);
  EXPECT_EQ(t.getPixels(), all);

  LogCapture log;
  const auto v1 = t.version();
  // One colour for four pixels is refused as a whole and logged; the version must stay as it was
  // because nothing changed.
  t.setPixels({Color::white()});
  EXPECT_EQ(t.version(), v1) << "a wrong pixel count changes nothing";
  EXPECT_TRUE(log.contains("setPixels"));
}

TEST(Texture, IdsAreUniqueAndTheLifeTokenEndsWithTheTexture) {
  // Both are declared outside the block so they can be examined once the textures are gone. The
  // weak pointer does not keep its texture alive.
  std::weak_ptr<const void> token;
  std::uint64_t firstId = 0;
  {
    auto a = std::make_shared<Texture>(1, 1);
    auto b = std::make_shared<Texture>(1, 1);
    EXPECT_NE(a->id(), b->id());
    token = a->lifeToken();
    firstId = a->id();
    EXPECT_FALSE(token.expired());
  }
  EXPECT_TRUE(token.expired());
  Texture c(1, 1);
  // New memory may lie at a freed address, so an id taken from the address could not keep this
  // promise.
  EXPECT_NE(c.id(), firstId) << "ids are never reused";
}

TEST(Png, SavesAndLoadsTheSamePixels) {
  const std::string path = tempPath("roundtrip.png");
  ASSERT_TRUE(Png::save(sample(), path));
  auto back = Png::load(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, sample());

  auto tex = Texture::loadPng(path, "roundtrip");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->name(), "roundtrip");
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
}

TEST(Png, RgbFilesDropAlphaAndReadBackOpaque) {
  const std::string path = tempPath("rgb.png");
  ASSERT_TRUE(Png::saveRgb(sample(), path));
  auto back = Png::load(path);
  ASSERT_TRUE(back.has_value());
  // Alpha 128 becomes 255 while the colour stays 10, 20, 30: it is neither darkened nor blended
  // with a background.
  EXPECT_EQ(back->at(2, 1), (Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(back->at(0, 0), (Rgba8{255, 0, 0, 255}));
}

TEST(Png, BadInputIsLoggedAndGivesNothing) {
  const std::string damaged = tempPath("damaged.png");
  {
    std::FILE* f = std::fopen(damaged.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // Starts like a PNG but breaks off inside its first chunk, so the failure comes while reading
    // and not from a wrong signature.
    const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 1, 2};
    std::fwrite(header, 1, sizeof header, f);
    // Closed before any load, so that the bytes have reached the file.
    std::fclose(f);
  }
  const unsigned char garbage[] = {1, 2, 3, 4, 5};
  struct Case {
    const char* name;
    // Held as a function so that the load runs inside the loop, under the log capture of its own
    // case.
    std::function<std::optional<Bitmap>()> load;
    std::string logged;
  } cases[] = {
      {"missing file", [] { return Png::load(tempPath("nope.png")); }, "nope.png"},
      {"truncated file", [&] { return Png::load(damaged); }, "damaged.png"},
      {"garbage bytes", [&] { return Png::decode(garbage, "garbage-asset"); }, "garbage-asset"},
      {"no bytes", [] { return Png::decode({}, "empty-asset"); }, "empty-asset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_FALSE(c.load().has_value());
    // Exactly one error per failure: a second line for the same problem would fail here. The line
    // has to name the file or asset.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.contains(c.logged));
  }
  LogCapture log;
  // The texture loader passes a failed read on as a null pointer, and saving a bitmap without
  // pixels reports false.
  EXPECT_EQ(Texture::loadPng(tempPath("nope.png")), nullptr);
  EXPECT_FALSE(Png::save(Bitmap(), tempPath("empty.png")));
}

TEST(Sprite, SizeInUnitsAndRectangleClippedToItsTexture) {
  auto tex = std::make_shared<Texture>(64, 32, "atlas");
  Sprite s("cell", tex, {0, 0, 32, 32}, {0.5f, 0.5f}, 32);
  // 32 pixels at 32 pixels per unit make 1 unit each way.
  EXPECT_EQ(s.sizeInUnits(), Vec2(1, 1));

  auto whole = Sprite::whole(tex);
  EXPECT_EQ(whole->name(), "atlas");
  EXPECT_EQ(whole->sizeInUnits(), Vec2(0.64f, 0.32f)) << "100 pixels per unit by default";

  LogCapture log;
  Sprite outside("outside", tex, {48, 16, 32, 32});
  // The rectangle would reach x = 48 + 32 = 80 in a width of 64 and y = 16 + 32 = 48 in a height
  // of 32, so both sides are cut to 16. The origin stays, and the log names the sprite.
  EXPECT_EQ(outside.rect(), (PixelRect{48, 16, 16, 16}));
  EXPECT_TRUE(log.contains("outside"));
}

TEST(SpriteSheet, KeepsFileOrderAndFindsTheFirstOfAName) {
  auto tex = std::make_shared<Texture>(40, 10);
  SpriteSheet sheet("textgroup", tex, 10,
                    {{"b", {0, 0, 10, 10}}, {"a", {10, 0, 10, 10}}, {"b", {20, 0, 10, 10}}, {"c", {30, 0, 10, 10}}});
  ASSERT_EQ(sheet.size(), 4u);
  std::vector<std::string> names;
  for (const auto& s : sheet.sprites()) names.push_back(s->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "b", "c"}));
  ASSERT_NE(sheet.find("b"), nullptr);
  // Two sprites are called b, at x = 0 and x = 20; the earlier entry is returned.
  EXPECT_EQ(sheet.find("b")->rect().x, 0);
  EXPECT_EQ(sheet.find("B"), nullptr) << "names compare exactly";
  EXPECT_EQ(sheet.find("c")->texture(), tex);
}

namespace {

TEST(TextureOpacity, OnlyARectangleWithoutASeeThroughPixelIsOpaque) {
  engine::Texture t(4, 2, "t");
  const engine::PixelRect whole{0, 0, 4, 2}, left{0, 0, 2, 2}, right{2, 0, 2, 2};
  EXPECT_FALSE(t.isOpaque(whole));  // transparent black at first
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) t.setPixel(x, y, engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_TRUE(t.isOpaque(whole));
  // Lies in the right half, so the left half stays opaque. Even a slight transparency counts.
  t.setPixel(3, 1, engine::Color(1, 1, 1, 0.99f));  // a later change is seen
  EXPECT_FALSE(t.isOpaque(whole));
  EXPECT_FALSE(t.isOpaque(right));
  EXPECT_TRUE(t.isOpaque(left));
  EXPECT_FALSE(t.isOpaque(engine::PixelRect{3, 0, 4, 2}));  // reaches outside the picture
  // An empty rectangle holds no see-through pixel, yet it is not reported as opaque.
  EXPECT_FALSE(t.isOpaque(engine::PixelRect{0, 0, 0, 0}));
}

TEST(TextureOpacity, OnlyAnAlphaNeitherClearNorOpaqueIsPartlySeeThrough) {
  engine::Texture t(4, 2, "t");
  const engine::PixelRect whole{0, 0, 4, 2}, left{0, 0, 2, 2}, right{2, 0, 2, 2};
  EXPECT_FALSE(t.hasPartialAlpha(whole));  // wholly clear
  t.setPixel(0, 0, engine::Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_FALSE(t.hasPartialAlpha(whole));  // clear and opaque
  t.setPixel(3, 1, engine::Color(1, 1, 1, 0.5f));  // a later change is seen
  EXPECT_TRUE(t.hasPartialAlpha(whole));
  EXPECT_TRUE(t.hasPartialAlpha(right));
  // The left half has one opaque pixel and three clear ones. No partial alpha therefore does not
  // mean opaque, which the next check confirms.
  EXPECT_FALSE(t.hasPartialAlpha(left));
  EXPECT_FALSE(t.isOpaque(left));  // asked after, from the same look at the pixels
}

}  // namespace
