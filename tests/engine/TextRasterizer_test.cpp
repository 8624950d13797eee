/*
 * Renders text with the installed Chinese font and examines the pixels, since exact glyph shapes
 * differ between fonts: ink counts, ink columns and sizes are compared with loose bounds. The
 * fixture's cases use the shared TextRasterizer and are skipped where no such font is found; the
 * last case builds its own rasterizers and needs no font. Glyphs are stored white with their shape
 * in alpha, and get their colour only when Renderer2D draws them with a tint.
 */
#include "engine/gfx/TextRasterizer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/Renderer2D.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

// Columns of the texture that hold any visible pixel: [first, last], or {-1, -1}.
std::pair<int, int> inkColumns(const Texture& t, int rowFrom, int rowTo) {
  // Rows are half-open, rowFrom up to but not including rowTo. One visible pixel settles a column,
  // and as x only grows, the latest hit is the last column. Alpha of 64 or less counts as empty,
  // which leaves out faint smoothed edges.
  int first = -1, last = -1;
  for (int x = 0; x < t.width(); ++x) {
    for (int row = rowFrom; row < rowTo; ++row) {
      if (t.bitmap().at(x, row).a > 64) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

int inkPixels(const Texture& t) {
  int n = 0;
  // Starts at byte 3 and steps by 4 to read only the alpha of each RGBA pixel.
  for (std::size_t i = 3; i < t.bitmap().bytes().size(); i += 4) n += t.bitmap().bytes()[i] > 64;
  return n;
}

class TextRasterizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!FontLocator::cjkFont() || !FontLocator::cjkFont()->coversChinese) {
      GTEST_SKIP() << "no Chinese font installed (" << FontLocator::kPackage << ")";
    }
  }
  // One instance serves the whole process, so its cache carries over from test to test.
  TextRasterizer& text = TextRasterizer::shared();
};

}  // namespace

TEST_F(TextRasterizerTest, RendersChineseGlyphsInWhite) {
  const TextImage img = text.render("登录失败", {32});
  ASSERT_NE(img.texture, nullptr);
  EXPECT_EQ(img.lineCount, 1);
  EXPECT_EQ(img.width, img.texture->width());
  EXPECT_GT(img.width, 4 * 24) << "four full-width glyphs at 32 pixels";
  EXPECT_GT(inkPixels(*img.texture), 200);
  // Steps through the red bytes, including those of transparent pixels.
  for (std::size_t i = 0; i < img.texture->bitmap().bytes().size(); i += 4) {
    ASSERT_EQ(img.texture->bitmap().bytes()[i], 255) << "glyphs are white; colour comes from the draw tint";
  }
  // Each glyph of a Chinese font is distinct: a different text gives different ink.
  const TextImage other = text.render("准备重新", {32});
  ASSERT_NE(other.texture, nullptr);
  EXPECT_NE(other.texture->bitmap(), img.texture->bitmap());
}

TEST_F(TextRasterizerTest, WrapsAndAlignsLines) {
  const int lineW = text.lineWidth("登录失败", 24);
  // Room for four glyphs plus 2 pixels of slack, so the eight glyphs rendered next must break into
  // two lines.
  TextStyle wrapped{24, TextAlign::Left, lineW + 2};
  const TextImage two = text.render("登录失败登录失败", wrapped);
  EXPECT_EQ(two.lineCount, 2);
  EXPECT_GE(two.height, 2 * two.lineHeight - 8);

  // "中" on the second line of a block whose first line is wide: where its ink lies follows
  // the alignment.
  const std::string block = "登录失败登录失败\n中";
  struct Case {
    TextAlign align;
    const char* name;
  } cases[] = {{TextAlign::Left, "left"}, {TextAlign::Center, "centre"}, {TextAlign::Right, "right"}};
  std::vector<int> starts;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TextImage img = text.render(block, {24, c.align});
    ASSERT_NE(img.texture, nullptr);
    ASSERT_EQ(img.lineCount, 2);
    // Rows from lineHeight down hold only the second line, so the wide first line does not count.
    auto [first, last] = inkColumns(*img.texture, img.lineHeight, img.height);
    ASSERT_GE(first, 0);
    starts.push_back(first);
    if (c.align == TextAlign::Right) {
      EXPECT_GT(last, img.width - 6);
    }
  }
  // The first line is about 8 x 24 = 192 wide and the single glyph about 24, so it starts near 0,
  // 84 or 168. Steps of 40 tell these apart in spite of the glyph's side margins.
  EXPECT_LT(starts[0], 6);
  EXPECT_GT(starts[1], starts[0] + 40);
  EXPECT_GT(starts[2], starts[1] + 40);
}

TEST_F(TextRasterizerTest, CachesByTextAndStyle) {
  // Entries left by earlier tests would spoil the count of 2 below, which stands for the two sizes
  // 28 and 30.
  text.clearCache();
  const TextImage a = text.render("关卡 1", {28});
  const TextImage b = text.render("关卡 1", {28});
  EXPECT_EQ(a.texture, b.texture) << "the same text and style is rasterised once";
  const TextImage c = text.render("关卡 1", {30});
  EXPECT_NE(a.texture, c.texture);
  EXPECT_EQ(text.cacheSize(), 2u);
  const TextImage m = text.measure("关卡 1", {28});
  EXPECT_EQ(m.width, a.width);
  EXPECT_EQ(m.height, a.height);
  EXPECT_EQ(m.texture, nullptr);
}

TEST_F(TextRasterizerTest, DrawnWithATintTheGlyphsTakeItsColour) {
  const TextImage img = text.render("中", {40});
  ASSERT_NE(img.texture, nullptr);
  auto r = Renderer2D::createHeadless(img.width, img.height);
  r->clear(Color::black());
  r->drawTexture(*img.texture, {0, 0, img.width, img.height},
                 {0, 0, static_cast<float>(img.width), static_cast<float>(img.height)}, {Color(1, 0.92156863f, 0.015686275f, 1)});
  const Bitmap px = r->readPixels();
  int solid = 0;
  for (int y = 0; y < px.height(); ++y) {
    for (int x = 0; x < px.width(); ++x) {
      const Rgba8 p = px.at(x, y);
      // Full red marks a pixel the glyph covers completely, where the tint arrives unmixed:
      // 0.92156863 x 255 = 235 and 0.015686275 x 255 = 4. Edge pixels are blended with the black
      // ground and are passed over.
      if (p.r == 255) {
        ++solid;
        EXPECT_EQ(p.g, 235);
        EXPECT_EQ(p.b, 4);
      }
    }
  }
  // Without this the loop would also pass on an empty picture, having compared nothing.
  EXPECT_GT(solid, 20);
  r->savePng((std::filesystem::path(::testing::TempDir()) / "text_tint.png").string());
}

TEST(TextRasterizer, WithoutAFontTextRendersEmpty) {
  TextRasterizer none(std::nullopt);
  EXPECT_FALSE(none.hasFont());
  const TextImage img = none.render("中文", {32});
  EXPECT_EQ(img.texture, nullptr);
  EXPECT_EQ(img.width, 0);

  LogCapture log;
  TextRasterizer broken(FontFile{"/nonexistent/font.ttf", 0, true});
  EXPECT_EQ(broken.render("abc", {20}).texture, nullptr);
  // Another size, so an image cached for size 20 cannot answer it. That the log still has one line
  // shows the failed opening is reported per font, not per render.
  EXPECT_EQ(broken.render("abc", {21}).texture, nullptr);
  ASSERT_EQ(log.lines().size(), 1u) << "one message for a font file that cannot be opened";
  EXPECT_TRUE(log.contains("/nonexistent/font.ttf"));
}
