// The tile numbers: sixteen different glyphs, white (so that the tile colour tints
// them) with a dark rim, each one cell in size.
#include <gtest/gtest.h>

#include "tests/assets/PackageFiles.h"
#include "tools/pixelart/PngFile.h"

using namespace assettest;

TEST(NumberSheet, SixteenDistinctWhiteGlyphsOneCellEach) {
    std::string err;
    const pixelart::PixelImage picture = pixelart::PngFile::read(sheetPath("textgroup").string(), err);
    ASSERT_EQ(err, "");
    const nlohmann::json doc = readJson(packageDir() / "sheets" / "textgroup.json");
    ASSERT_TRUE(doc.is_object());
    ASSERT_EQ(doc["sprites"].size(), 16u);
    // A sheet without this key counts as 100 pixels per unit; the value is also the side every
    // glyph must have.
    const int ppu = doc.value("pixelsPerUnit", 100);
    std::vector<std::vector<std::uint8_t>> glyphs;
    for (const auto& s : doc["sprites"]) {
        const int x0 = s["x"], y0 = s["y"], w = s["w"], h = s["h"];
        EXPECT_EQ(w, ppu) << s["name"];  // one cell wide and high
        EXPECT_EQ(h, ppu) << s["name"];
        // Only alpha, row by row, stands for the glyph's shape, so two glyphs that differ in
        // colour alone count as a repeat.
        std::vector<std::uint8_t> alpha;
        int white = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const auto c = picture.at(x, y);
                alpha.push_back(c.a);
                if (c == pixelart::Rgba{255, 255, 255, 255}) {
                    ++white;
                } else if (c.a > 0) {
                    // Soft edges must be dark too: a half-transparent white pixel sums to 765 and
                    // fails, while fully transparent ones may hold any colour.
                    EXPECT_LT(c.r + c.g + c.b, 120) << s["name"] << ": only white and a dark rim";
                }
            }
        // Integer division: a 64 by 64 glyph gives 4096 / 20 = 204, so it needs 205 white pixels.
        EXPECT_GT(white, w * h / 20) << s["name"] << " is nearly empty";
        for (const auto& other : glyphs) EXPECT_NE(other, alpha) << s["name"] << " repeats an earlier glyph";
        // Added after the comparison, so no glyph meets itself.
        glyphs.push_back(alpha);
    }
}
