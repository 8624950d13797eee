// Palette extraction: the first-match rule, the alpha threshold, scan order, and the index
// that createTextureData uses agreeing with the plain search.
#include "puzzle/SMapTextureDataTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap {
namespace {

using smap_test::SeededRandom;

TEST(SMapTextureDataTools, PaletteCases) {
  struct Case {
    // Shown by SCOPED_TRACE when a check fails, so each name states the rule its row tests.
    const char* name;
    std::vector<SColor> pixels;  // one row, left to right
    float tolerance, alpha;
    std::vector<int> ids;
    // Counts entry 0 as well, so it is one more than the largest id: ids {1, 1, 2} need a palette
    // of 3, and ids {0, 0} still leave a palette of 1.
    size_t paletteSize;
  };
  // In the 0.50, 0.52, 0.54 row the second pixel is 0.02 from the stored 0.50 and joins it. The
  // third is 0.04 from 0.50, over the tolerance of 0.03, so it opens entry 2 although it is only
  // 0.02 from the pixel before it. An entry that drifted towards its latest pixel would give 1, 1,
  // 1.
  const Case cases[] = {
      {"all below the alpha threshold", {{0.5f, 0.5f, 0.5f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.49f}}, 0.03f, 0.5f, {0, 0}, 1},
      {"alpha equal to the threshold counts as coloured", {{0.5f, 0.5f, 0.5f, 0.5f}}, 0.03f, 0.5f, {1}, 2},
      {"tolerance 0 matches exact colours only",
       {{0.5f, 0.2f, 0.2f, 1}, {0.5f, 0.2f, 0.2f, 1}, {0.5f, 0.2f, 0.2001f, 1}}, 0.0f, 0.5f, {1, 1, 2}, 3},
      {"a negative tolerance matches nothing", {{0.5f, 0.2f, 0.2f, 1}, {0.5f, 0.2f, 0.2f, 1}}, -0.01f, 0.5f, {1, 2}, 3},
      {"pixels differing only in alpha share an id", {{0.1f, 0.2f, 0.3f, 0.6f}, {0.1f, 0.2f, 0.3f, 1.0f}}, 0.03f, 0.5f, {1, 1}, 2},
      {"an entry keeps its first pixel: 0.50, 0.52, 0.54",
       {{0.50f, 0.2f, 0.2f, 1}, {0.52f, 0.2f, 0.2f, 1}, {0.54f, 0.2f, 0.2f, 1}}, 0.03f, 0.5f, {1, 1, 2}, 3},
      {"the first matching entry wins over a closer one",
       {{0.50f, 0.2f, 0.2f, 1}, {0.56f, 0.2f, 0.2f, 1}, {0.53f, 0.2f, 0.2f, 1}}, 0.03f, 0.5f, {1, 2, 1}, 3},
      {"transparent pixels between coloured ones", {{0.3f, 0.3f, 0.3f, 1}, {0, 0, 0, 0}, {0.3f, 0.3f, 0.3f, 1}}, 0.03f, 0.5f, {1, 0, 1}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The width is taken from the pixel list, so the array exactly fills the picture and the
    // handling of short arrays stays out of these cases.
    SPixelPicture picture(static_cast<int>(c.pixels.size()), 1, c.pixels);
    SMapTextureData data = SMapTextureDataTools::createTextureData(picture, c.tolerance, c.alpha);
    ASSERT_EQ(data.colorids.size(), 1u);
    EXPECT_EQ(data.colorids[0], c.ids);
    // An ASSERT, because the next lines read colors[0].
    ASSERT_EQ(data.colors.size(), c.paletteSize);
    // Entry 0 is the transparent colour that pixels below the alpha threshold point to.
    EXPECT_EQ(data.colors[0].a, 0.0f);
    EXPECT_EQ(data.colors[0].r, 0.0f);
    // Coloured entries are stored opaque whatever the alpha of their first pixel: the pixel with
    // alpha 0.6 still yields an entry with alpha 1.
    for (size_t i = 1; i < data.colors.size(); ++i) EXPECT_EQ(data.colors[i].a, 1.0f);
  }
}

TEST(SMapTextureDataTools, ScansBottomRowFirstAndKeepsTheFirstPixelsColour) {
  // Pixel (x, y) is element y * w + x: the bottom-left pixel comes first.
  SPixelPicture picture(2, 2);
  // The two reds are 0.02 apart, inside the tolerance, so both pixels share one entry, and the red
  // kept in it tells which pixel was scanned first.
  picture.setPixel(0, 1, smap_test::opaque(0.50f, 0.1f, 0.1f));  // top-left
  picture.setPixel(1, 0, smap_test::opaque(0.52f, 0.1f, 0.1f));  // bottom-right
  SMapTextureData data = SMapTextureDataTools::createTextureData(picture, 0.03f, 0.5f);
  // Row 0 of colorids is the bottom row. The two pixels that were never set come out as id 0.
  EXPECT_EQ(data.colorids[0], (std::vector<int>{0, 1}));
  EXPECT_EQ(data.colorids[1], (std::vector<int>{1, 0}));
  ASSERT_EQ(data.colors.size(), 2u);
  // Scanning the top row first would have stored 0.50 here.
  EXPECT_FLOAT_EQ(data.colors[1].r, 0.52f);
}

TEST(SMapTextureDataTools, CompareColorsIsInclusiveAndIgnoresAlpha) {
  // 0.25, 0.5 and 0.75 are exact in binary, so red and green differ by exactly the tolerance and
  // no rounding decides the result. The alphas, 1 and 0, are as far apart as they can be.
  EXPECT_TRUE(SMapTextureDataTools::compareColors({0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.25f, 0.5f, 0}, 0.25f));
  // One channel over the tolerance is enough to refuse the match.
  EXPECT_FALSE(SMapTextureDataTools::compareColors({0.5f, 0.5f, 0.5f, 1}, {0.75f, 0.5f, 0.5f, 1}, 0.2f));
}

TEST(SMapTextureDataTools, IndexedScanGivesThePlainSearchsIds) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Besides ordinary widths the list holds the edges: exact match, a negative value, infinity, and
  // NaN, for which every ordered comparison is false.
  const float tolerances[] = {0.0f, 1e-6f, 0.01f, 0.03f, 0.1f, 0.5f, -1.0f, inf, nan};
  // One generator runs through all tolerances and rounds, so adding or removing a draw anywhere
  // below changes every later picture.
  SeededRandom rng(11);
  for (float tolerance : tolerances) {
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE("tolerance " + std::to_string(tolerance) + " round " + std::to_string(round));
      const int w = rng.range(1, 40), h = rng.range(1, 40);
      // A few base colours, jittered around the tolerance, with odd values mixed in.
      std::vector<SColor> base;
      for (int i = 0; i < 8; ++i) base.push_back(smap_test::opaque(rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f), rng.range(0.0f, 1.0f)));
      std::vector<SColor> pixels;
      for (int i = 0; i < w * h; ++i) {
        SColor c = base[static_cast<size_t>(rng.range(0, 8))];
        // Twice the tolerance puts pixels of one base colour both inside and outside each other's
        // range: 0.03 gives jitter up to 0.06. Zero, negative and non-finite tolerances have no
        // usable width, so they take 0.05.
        const float j = std::isfinite(tolerance) && tolerance > 0 ? tolerance * 2 : 0.05f;
        c.r += rng.range(-j, j);
        c.g += rng.range(-j, j);
        c.a = rng.range(0.0f, 1.0f);
        // Four of the 40 values alter the pixel. NaN equals nothing, not even itself; -0.0f equals
        // 0.0f but has other bits, which an index keyed on bits would separate; case 3 repeats the
        // previous pixel exactly, and the first pixel, having none before it, stays as drawn.
        switch (rng.range(0, 40)) {
          case 0: c.b = nan; break;
          case 1: c.r = inf; break;
          case 2: c.g = -0.0f; break;
          case 3: c = pixels.empty() ? c : pixels.back(); break;
          default: break;
        }
        pixels.push_back(c);
      }
      SPixelPicture picture(w, h, pixels);
      SMapTextureData data = SMapTextureDataTools::createTextureData(picture, tolerance, 0.3f);
      // Starts with the one entry for transparent pixels, so coloured ids begin at 1. The same
      // vector goes through every call below, because each id depends on the entries added by
      // earlier pixels; the loops must therefore keep the order bottom row first, left to right.
      std::vector<SColor> palette{SColor{}};
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const int id = SMapTextureDataTools::getgetUseColorID(pixels[static_cast<size_t>(y) * w + x], palette, tolerance, 0.3f);
          // Stops at the first difference, since one extra or missing entry would shift the ids
          // that follow.
          ASSERT_EQ(data.colorids[y][x], id) << "pixel " << x << ", " << y;
        }
      }
      // Catches surplus palette entries that no pixel's id would reveal.
      EXPECT_EQ(data.colors.size(), palette.size());
    }
  }
}

TEST(SMapTextureDataTools, ShortPixelArrayIsLoggedAndReadAsTransparent) {
  smap_test::CaptureLog log;
  // Two pixels for six places: they fill (0, 0) and (1, 0), and the other four places have no
  // element.
  SPixelPicture picture(3, 2, {smap_test::opaque(0.2f, 0.2f, 0.2f), smap_test::opaque(0.2f, 0.2f, 0.2f)});
  SMapTextureData data = SMapTextureDataTools::createTextureData(picture, 0.03f, 0.5f);
  EXPECT_EQ(data.colorids[0], (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(data.colorids[1], (std::vector<int>{0, 0, 0}));
  // One line for the whole picture, not one for each of the four absent pixels.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("2 pixels for 3 x 2"), std::string::npos);
}

}  // namespace
}  // namespace smap
