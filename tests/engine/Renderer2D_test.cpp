#include "engine/gfx/Renderer2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/detail/DrawList.h"
#include "tests/common/PixelDifferences.h"

using namespace engine;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kGreen{0, 255, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};
constexpr Rgba8 kWhite{255, 255, 255, 255};

// Channel-wise comparison with a tolerance for the software blender's integer rounding.
::testing::AssertionResult near(Rgba8 got, Rgba8 want, int tolerance = 2) {
  // The channels are subtracted as ints, so a value below the wanted one gives a negative
  // difference and does not wrap round; abs then treats both directions alike.
  const int d[4] = {got.r - want.r, got.g - want.g, got.b - want.b, got.a - want.a};
  for (int v : d) {
    if (std::abs(v) > tolerance) {
      return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                           << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                           << int(want.b) << "," << int(want.a) << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

// 2 x 2 checker: top row red, green; bottom row blue, white. Nearest sampling for exact pixels.
std::shared_ptr<Texture> checker() {
  // Bitmap rows count from the top, so (0, 0) is the top-left texel. Texture::setPixel counts from
  // the bottom, which matters to the test that changes a texel.
  Bitmap b(2, 2);
  b.set(0, 0, kRed);
  b.set(1, 0, kGreen);
  b.set(0, 1, kBlue);
  b.set(1, 1, kWhite);
  auto t = Texture::fromBitmap(b, "checker");
  t->setFilter(FilterMode::Nearest);
  return t;
}

std::unique_ptr<Renderer2D> target(int w = 8, int h = 8) {
  auto r = Renderer2D::createHeadless(w, h);
  EXPECT_NE(r, nullptr);
  // Starting from opaque black makes blended results easy to predict: a half transparent white
  // comes out as mid grey, and the alpha read back stays 255.
  r->clear(Color::black());
  return r;
}

}  // namespace

TEST(Renderer2D, HeadlessOutputStartsClearAndReadsBackTopRowFirst) {
  auto r = Renderer2D::createHeadless(5, 3);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->isHeadless());
  EXPECT_EQ(r->width(), 5);
  EXPECT_EQ(r->height(), 3);
  // The last column and row are read, so the whole 5 x 3 output has to be there. It starts fully
  // transparent, unlike the opaque black that target() sets up.
  EXPECT_EQ(r->readPixels().at(4, 2), (Rgba8{0, 0, 0, 0}));

  r->fillRect({0, 0, 5, 1}, Color(1, 0, 0, 1));
  const Bitmap px = r->readPixels();
  EXPECT_EQ(px.at(2, 0), kRed) << "screen y = 0 is the top row";
  EXPECT_EQ(px.at(2, 1), (Rgba8{0, 0, 0, 0}));

  // The new size differs in both directions, and the red row drawn before must not survive into
  // it.
  r->resize(2, 4);
  EXPECT_EQ(r->width(), 2);
  EXPECT_EQ(r->height(), 4);
  EXPECT_EQ(r->readPixels().at(0, 0), (Rgba8{0, 0, 0, 0})) << "a resized output starts clear";
}

TEST(Renderer2D, DrawsTextureAreasScaledAndMirrored) {
  auto tex = checker();
  struct Case {
    // A negative width or height mirrors the picture, with x or y naming the opposite edge. {4, 0,
    // -4, 4} covers the same pixels as {0, 0, 4, 4} but runs from right to left.
    const char* name;
    PixelRect source;
    ScreenRect dest;
    // expected colours at the four 2 x 2 quarters of the 4 x 4 destination (tl, tr, bl, br)
    Rgba8 tl, tr, bl, br;
  } cases[] = {
      {"whole, doubled", {0, 0, 2, 2}, {0, 0, 4, 4}, kRed, kGreen, kBlue, kWhite},
      {"one texel stretched", {1, 1, 1, 1}, {0, 0, 4, 4}, kWhite, kWhite, kWhite, kWhite},
      {"mirrored horizontally", {0, 0, 2, 2}, {4, 0, -4, 4}, kGreen, kRed, kWhite, kBlue},
      {"mirrored vertically", {0, 0, 2, 2}, {0, 4, 4, -4}, kBlue, kWhite, kRed, kGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new renderer for each case keeps the pixels of one case from showing through in the next.
    auto r = target(4, 4);
    r->drawTexture(*tex, c.source, c.dest);
    const Bitmap px = r->readPixels();
    // The four corners of the 4 x 4 output each fall in a different quarter, so one probe per
    // quarter tells which texel landed there.
    EXPECT_TRUE(near(px.at(0, 0), c.tl));
    EXPECT_TRUE(near(px.at(3, 0), c.tr));
    EXPECT_TRUE(near(px.at(0, 3), c.bl));
    EXPECT_TRUE(near(px.at(3, 3), c.br));
  }
}

TEST(Renderer2D, TintAlphaAndGrayscaleLooks) {
  auto tex = checker();
  // Expected values follow from the look. Grey weighs red by about 0.299, and 0.299 * 255 is about
  // 76. Half grey lies midway between the colour and its grey: red goes from 255 to about 166, and
  // the other channels from 0 to 38. Adding onto black gives the plain colours back.
  struct Case {
    const char* name;
    DrawOptions options;
    Rgba8 topLeft;      // from the red texel, over black
    Rgba8 bottomRight;  // from the white texel, over black
  } cases[] = {
      {"plain", {}, kRed, kWhite},
      {"tinted", {Color(0.5f, 1, 0, 1)}, {128, 0, 0, 255}, {128, 255, 0, 255}},
      {"half transparent", {Color(1, 1, 1, 0.5f)}, {128, 0, 0, 255}, {128, 128, 128, 255}},
      {"fully grey", {Color::white(), 1.0f}, {76, 76, 76, 255}, kWhite},
      {"half grey", {Color::white(), 0.5f}, {166, 38, 38, 255}, kWhite},
      {"additive", {Color::white(), 0, BlendMode::Additive}, kRed, kWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = target(2, 2);
    r->drawTexture(*tex, {0, 0, 2, 2}, {0, 0, 2, 2}, c.options);
    const Bitmap px = r->readPixels();
    // The tolerance is one step wider than the default, because tint and grey factors such as 0.5
    // do not land on whole channel values.
    EXPECT_TRUE(near(px.at(0, 0), c.topLeft, 3));
    EXPECT_TRUE(near(px.at(1, 1), c.bottomRight, 3));
  }
}

TEST(Renderer2D, ChangedTexturePixelsShowInTheNextDraw) {
  auto tex = checker();
  auto r = target(2, 2);
  r->drawTexture(*tex, {0, 0, 2, 2}, {0, 0, 2, 2});
  // Reading back here proves that the texture has been drawn once with its old pixels, so the next
  // draw has to pick up the change and not reuse what was prepared before.
  EXPECT_EQ(r->readPixels().at(0, 0), kRed);
  tex->setPixel(0, 1, Color(0, 0, 0, 1));  // top-left texel, in bottom-up coordinates
  r->drawTexture(*tex, {0, 0, 2, 2}, {0, 0, 2, 2});
  EXPECT_EQ(r->readPixels().at(0, 0), kBlack);
  r->drawTexture(*tex, {0, 0, 2, 2}, {0, 0, 2, 2}, {Color::white(), 1.0f});
  // This probes the green texel, whose grey is about 0.587 * 255 = 150.
  EXPECT_TRUE(near(r->readPixels().at(1, 0), {150, 150, 150, 255})) << "the grey copy follows the change too";
}

TEST(Renderer2D, ClipStackIntersectsAndPops) {
  auto r = target(8, 8);
  r->pushClip({0, 0, 4, 8});
  // The active area is the overlap of both rectangles: x from 2 to 4 and y from 2 to 4, a block of
  // 2 x 2 pixels.
  r->pushClip({2, 2, 6, 2});
  r->fillRect({0, 0, 8, 8}, Color(1, 0, 0, 1));
  r->popClip();
  // One pop brings back the outer clip, so this fill across the full width only reaches x below 4.
  r->fillRect({0, 6, 8, 2}, Color(0, 1, 0, 1));
  r->popClip();
  r->fillRect({7, 0, 1, 1}, Color(0, 0, 1, 1));
  const Bitmap px = r->readPixels();
  EXPECT_EQ(px.at(2, 2), kRed) << "inside both rectangles";
  EXPECT_EQ(px.at(3, 3), kRed);
  EXPECT_EQ(px.at(4, 2), kBlack) << "inside the inner rectangle only";
  EXPECT_EQ(px.at(1, 2), kBlack) << "inside the outer rectangle only";
  EXPECT_EQ(px.at(3, 7), kGreen);
  EXPECT_EQ(px.at(5, 7), kBlack) << "the outer clip still held";
  EXPECT_EQ(px.at(7, 0), kBlue) << "no clip left";

  r->pushClip({0, 0, 2, 2});
  r->pushClip({4, 4, 2, 2});  // disjoint: nothing may be drawn
  // The overlap is empty, which must not be mistaken for having no clip. The pixels read below are
  // still black from the tests above, one inside each of the two rectangles.
  r->fillRect({0, 0, 8, 8}, Color(1, 1, 1, 1));
  const Bitmap after = r->readPixels();
  EXPECT_EQ(after.at(0, 0), kBlack) << "an empty intersection draws nothing";
  EXPECT_EQ(after.at(4, 4), kBlack);
}

TEST(Renderer2D, SlicedSpriteKeepsItsBordersAndStretchesTheCentre) {
  // 6 x 6 frame: a 2-pixel red border around a green centre.
  Bitmap b(6, 6, kRed);
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) b.set(x, y, kGreen);
  auto tex = Texture::fromBitmap(b);
  tex->setFilter(FilterMode::Nearest);
  // The last argument gives the four border widths in texels, matching the red frame painted
  // above.
  Sprite frame("frame", tex, {0, 0, 6, 6}, {0.5f, 0.5f}, 100, {2, 2, 2, 2});

  auto r = target(20, 10);
  // At scale 1 the borders take 2 pixels on each side, which leaves x from 2 to 18 and y from 2 to
  // 8 for the green centre. Pixels 17 and 18 sit on either side of the right-hand seam.
  r->drawSpriteSliced(frame, {0, 0, 20, 10}, 1.0f);
  Bitmap px = r->readPixels();
  EXPECT_EQ(px.at(1, 1), kRed);
  EXPECT_EQ(px.at(10, 1), kRed) << "top edge stays 2 pixels high";
  EXPECT_EQ(px.at(10, 2), kGreen);
  EXPECT_EQ(px.at(17, 5), kGreen);
  EXPECT_EQ(px.at(18, 5), kRed) << "right edge stays 2 pixels wide";

  r->clear(Color::black());
  // At scale 2 the centre begins at (4, 4), so (3, 3) is the last border pixel on the diagonal.
  r->drawSpriteSliced(frame, {0, 0, 20, 10}, 2.0f);  // borders drawn 4 pixels wide
  px = r->readPixels();
  EXPECT_EQ(px.at(3, 3), kRed);
  EXPECT_EQ(px.at(4, 4), kGreen);
}

TEST(Renderer2D, TrianglesWithVertexColours) {
  auto r = target(4, 4);
  const Vertex2D quad[] = {
      {{0, 0}, Color(0, 0, 1, 1), {}}, {{4, 0}, Color(0, 0, 1, 1), {}}, {{4, 4}, Color(0, 0, 1, 1), {}}, {{0, 4}, Color(0, 0, 1, 1), {}}};
  // Two triangles share the diagonal from corner 0 to corner 2. Both probed pixels have their
  // centres on that diagonal, so a gap along the shared edge would show.
  const int indices[] = {0, 1, 2, 0, 2, 3};
  r->drawTriangles(nullptr, quad, indices);
  const Bitmap px = r->readPixels();
  EXPECT_EQ(px.at(0, 0), kBlue);
  EXPECT_EQ(px.at(3, 3), kBlue);

  auto tex = checker();
  // Texture coordinates run from 0 to 1 with (0, 0) at the top-left texel, so red is expected at
  // the top left and white at the bottom right. The opaque quad covers the blue one drawn before.
  Vertex2D textured[] = {{{0, 0}, Color::white(), {0, 0}}, {{4, 0}, Color::white(), {1, 0}},
                         {{4, 4}, Color::white(), {1, 1}}, {{0, 4}, Color::white(), {0, 1}}};
  r->drawTriangles(tex.get(), textured, indices);
  const Bitmap px2 = r->readPixels();
  EXPECT_TRUE(near(px2.at(0, 0), kRed, 8));
  EXPECT_TRUE(near(px2.at(3, 3), kWhite, 8));
}

namespace {

// 6 x 5 picture of varied colours and alphas (some pixels see-through, some half, most opaque).
std::shared_ptr<Texture> varied(FilterMode filter) {
  Bitmap b(6, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      // The offset k * 71 makes the channels of one pixel differ, and the remainder keeps them
      // within a byte. Pixel (1, 0) gets 53, 124 and 195, with alpha 128 because x + y is 1.
      const auto v = [&](int k) { return static_cast<std::uint8_t>((x * 53 + y * 97 + k * 71) % 256); };
      b.set(x, y, Rgba8{v(0), v(1), v(2), static_cast<std::uint8_t>((x + y) % 4 == 0 ? 0 : (x + y) % 4 == 1 ? 128 : 255)});
    }
  auto t = Texture::fromBitmap(b, "varied");
  t->setFilter(filter);
  return t;
}

// A backdrop with something under every pixel, so blending shows.
void backdrop(Renderer2D& r) {
  r.clear(Color(0.1f, 0.2f, 0.3f, 1));
  // The fill covers only the top-left 20 x 12 pixels, so draws in a 40 x 30 output cross two
  // different backgrounds.
  r.fillRect({0, 0, 20, 12}, Color(0.9f, 0.5f, 0.1f, 0.8f));
}

// One stretched draw: which part of the texture goes where, with which filter and look, and
// whether a clip rectangle is active during the draw.
struct StretchCase {
  const char* name;
  FilterMode filter;
  PixelRect source;
  ScreenRect dest;
  DrawOptions look;
  bool clipped;
};

// Each case drawn by a renderer that keeps scaled copies and by one that scales every draw.
void expectSameAsScalingEveryDraw(const StretchCase& c, int frames) {
  auto kept = target(40, 30);
  auto plain = target(40, 30);
  // Switched off before the first draw, so this renderer serves as the reference for the whole
  // run.
  plain->setKeepScaledCopies(false);
  auto texture = varied(c.filter);
  // Both renderers draw from the same texture object, which rules out a difference in the source
  // pixels.
  for (Renderer2D* r : {kept.get(), plain.get()}) {
    for (int f = 0; f < frames; ++f) {
      // Each frame repaints the whole background, so blending never piles up over earlier frames
      // and the last frame alone decides the result.
      backdrop(*r);
      // The clip goes on after the backdrop and comes off before the frame ends, so it limits only
      // the texture draw.
      if (c.clipped) r->pushClip({5, 4, 22, 17});
      r->drawTexture(*texture, c.source, c.dest, c.look);
      if (c.clipped) r->popClip();
      // The last frame is not presented, so its pixels are read straight after the draw. A run of
      // one frame presents nothing, and a run of three presents twice.
      if (f + 1 < frames) r->present();
    }
  }
  // The bytes must match exactly, with no tolerance: a kept copy may save work but may not alter
  // even one rounding step.
  EXPECT_EQ(kept->readPixels().bytes(), plain->readPixels().bytes()) << c.name << " after " << frames << " frames";
}

}  // namespace

TEST(Renderer2D, StretchedDrawsOverTheEdgesDrawTheSamePixelsWithKeptCopies) {
  DrawOptions tinted;
  tinted.tint = Color(0.2f, 0.6f, 0.9f, 0.7f);
  DrawOptions opaque;
  opaque.blend = BlendMode::None;
  DrawOptions additive;
  additive.blend = BlendMode::Additive;
  additive.tint = Color(1, 1, 1, 0.5f);
  // The output is 40 x 30. A destination of {-13.4, -9.8, 71.7, 52.3} ends at about (58.3, 42.5)
  // and so passes all four edges, while {-7.5, 3.2, 30.6, 20.1} ends at about (23.1, 23.3) and
  // passes only the left one.
  const StretchCase cases[] = {
      {"linear over every edge", FilterMode::Linear, {0, 0, 6, 5}, {-13.4f, -9.8f, 71.7f, 52.3f}, {}, false},
      {"nearest over every edge", FilterMode::Nearest, {0, 0, 6, 5}, {-13.4f, -9.8f, 71.7f, 52.3f}, {}, false},
      {"over the left edge only", FilterMode::Linear, {1, 1, 4, 3}, {-7.5f, 3.2f, 30.6f, 20.1f}, {}, false},
      {"over the bottom edge only", FilterMode::Linear, {0, 0, 6, 5}, {4, 12, 25, 33}, {}, false},
      {"tinted and half transparent", FilterMode::Linear, {0, 0, 6, 5}, {-20, -20, 90, 70}, tinted, false},
      {"drawn without blending", FilterMode::Linear, {2, 0, 3, 5}, {-3, -3, 60, 45}, opaque, false},
      {"added", FilterMode::Nearest, {0, 0, 6, 5}, {-3, -3, 60, 45}, additive, false},
      {"under a clip rectangle", FilterMode::Linear, {0, 0, 6, 5}, {-13.4f, -9.8f, 71.7f, 52.3f}, tinted, true},
      {"inside the output", FilterMode::Linear, {0, 0, 6, 5}, {3.5f, 2.5f, 30, 20}, tinted, false},
      {"inside, under a clip rectangle", FilterMode::Linear, {0, 0, 6, 5}, {3.5f, 2.5f, 30, 20}, {}, true},
      {"off the output", FilterMode::Linear, {0, 0, 6, 5}, {45, -80, 60, 45}, {}, false},
  };
  for (const auto& c : cases) {
    expectSameAsScalingEveryDraw(c, 1);
    expectSameAsScalingEveryDraw(c, 3);  // the later frames draw from the kept copy
  }
}

TEST(Renderer2D, KeptScaledCopiesFollowEveryChange) {
  // One thing that could make a kept copy stale. The function gets every input of the draw by
  // reference and alters one of them; it captures nothing, so a plain function pointer is enough.
  struct Change {
    const char* name;
    void (*apply)(Texture& texture, PixelRect& source, ScreenRect& dest, DrawOptions& look, Renderer2D& out);
  };
  const Change changes[] = {
      {"a pixel", [](Texture& t, PixelRect&, ScreenRect&, DrawOptions&, Renderer2D&) { t.setPixel(2, 2, Color(0, 1, 0, 1)); }},
      {"every pixel",
       [](Texture& t, PixelRect&, ScreenRect&, DrawOptions&, Renderer2D&) {
         // The replacement has the same size as before, so only the content can reveal the change.
         t.replace(Bitmap(t.width(), t.height(), Rgba8{10, 200, 30, 255}));
       }},
      {"the filter", [](Texture& t, PixelRect&, ScreenRect&, DrawOptions&, Renderer2D&) { t.setFilter(FilterMode::Nearest); }},
      {"the source rectangle", [](Texture&, PixelRect& s, ScreenRect&, DrawOptions&, Renderer2D&) { s = {1, 1, 3, 2}; }},
      {"the destination size", [](Texture&, PixelRect&, ScreenRect& d, DrawOptions&, Renderer2D&) { d.w += 1; }},
      {"a larger destination", [](Texture&, PixelRect&, ScreenRect& d, DrawOptions&, Renderer2D&) { d = {-30, -30, 120, 100}; }},
      {"the destination place", [](Texture&, PixelRect&, ScreenRect& d, DrawOptions&, Renderer2D&) { d.x += 3; }},
      {"the colour", [](Texture&, PixelRect&, ScreenRect&, DrawOptions& o, Renderer2D&) { o.tint = Color(1, 0.3f, 0.3f, 0.6f); }},
      {"the blend", [](Texture&, PixelRect&, ScreenRect&, DrawOptions& o, Renderer2D&) { o.blend = BlendMode::Additive; }},
      {"the output size", [](Texture&, PixelRect&, ScreenRect&, DrawOptions&, Renderer2D& out) { out.resize(33, 27); }},
  };
  for (const auto& change : changes) {
    auto kept = target(40, 30);
    // Texture, source, destination and look are created anew for each change, because the change
    // modifies them in place.
    auto texture = varied(FilterMode::Linear);
    PixelRect source{0, 0, 6, 5};
    ScreenRect dest{-13.4f, -9.8f, 71.7f, 52.3f};
    DrawOptions look;
    // Two presented frames with identical input give the renderer the chance to make a copy and to
    // draw from it before anything changes.
    for (int f = 0; f < 2; ++f) {
      backdrop(*kept);
      kept->drawTexture(*texture, source, dest, look);
      kept->present();
    }
    change.apply(*texture, source, dest, look, *kept);
    backdrop(*kept);
    kept->drawTexture(*texture, source, dest, look);

    // The reference takes its size from the other renderer after the change, since one of the
    // changes resizes that output to 33 x 27. Being new, it holds nothing from the earlier state.
    auto plain = target(kept->width(), kept->height());
    plain->setKeepScaledCopies(false);
    backdrop(*plain);
    plain->drawTexture(*texture, source, dest, look);
    EXPECT_EQ(kept->readPixels().bytes(), plain->readPixels().bytes()) << "after a change of " << change.name;
  }
}

namespace {

// A 32 x 32 corner piece of an outline: clear, a one-texel shadow column at x 23, then the
// line, all opaque (a target blends half-transparent texels once more than a straight draw);
// the picture a region's corner quarter draws at a fraction of its texels.
std::shared_ptr<Texture> outlineQuarter() {
  Bitmap b(32, 32, Rgba8{0, 0, 0, 0});
  for (int y = 0; y < 32; ++y) {
    b.set(23, y, Rgba8{230, 0, 0, 255});
    for (int x = 24; x < 32; ++x) b.set(x, y, Rgba8{60, 60, 250, 255});
  }
  auto t = Texture::fromBitmap(b, "quarter");
  t->setFilter(FilterMode::Nearest);
  return t;
}

// The shadow-coloured (red) pixels along row y, from x0 for w pixels.
int shadowWidth(const Bitmap& px, int x0, int w, int y) {
  int n = 0;
  for (int x = x0; x < x0 + w; ++x) n += px.at(x, y).r > 100 && px.at(x, y).g < 60 && px.at(x, y).b < 100 ? 1 : 0;
  return n;
}

struct QuarterDraw {
  ScreenRect dest;
  DrawOptions look;
};

// Draws the quarters into the output straight, or into a target first that is then drawn
// texel for pixel over the same backdrop.
Bitmap drawQuarters(std::span<const QuarterDraw> draws, bool throughTarget, int frames = 1) {
  auto r = target(120, 40);
  auto quarter = outlineQuarter();
  DrawTarget layer;
  for (int f = 0; f < frames; ++f) {
    backdrop(*r);
    if (throughTarget) {
      EXPECT_TRUE(r->beginTarget(layer, 120, 40));
      for (const auto& d : draws) r->drawTexture(*quarter, {0, 0, 32, 32}, d.dest, d.look);
      r->endTarget();
      r->drawTarget(layer, {0, 0, 120, 40}, {0, 0, 120, 40});
    } else {
      for (const auto& d : draws) r->drawTexture(*quarter, {0, 0, 32, 32}, d.dest, d.look);
    }
    if (f + 1 < frames) r->present();
  }
  return r->readPixels();
}

}  // namespace

TEST(Renderer2D, QuartersStretchedIntoATargetDrawTheirEdgesAlikeAndAsDrawnStraight) {
  DrawOptions tinted;
  tinted.tint = Color(0.8f, 0.9f, 1.0f, 1.0f);
  // 18 pixels for 32 texels: pixel centre 13 of each quarter lies exactly on texel 24.0, the
  // edge between the shadow and the line.
  const QuarterDraw row[] = {{{0, 2, 18, 18}, {}}, {{18, 2, 18, 18}, {}}, {{36, 2, 18, 18}, tinted},
                             {{54, 2, 18, 18}, {}}, {{72.6f, 2.4f, 18, 18}, {}}, {{90, 20, 19, 19}, {}},
                             {{0, 20, 18, 18}, {}}, {{18, 20, 36, 18}, {}}};
  const Bitmap composed = drawQuarters(row, true);
  EXPECT_EQ(composed.bytes(), drawQuarters(row, false).bytes()) << "composed into a target, as drawn straight";
  EXPECT_EQ(drawQuarters(row, true, 3).bytes(), composed.bytes()) << "from kept copies in later frames";
  const int first = shadowWidth(composed, 0, 18, 10);
  for (int x0 : {18, 36, 54})
    for (int y : {3, 10, 19}) EXPECT_EQ(shadowWidth(composed, x0, 18, y), first) << "quarter at " << x0 << ", row " << y;
  EXPECT_EQ(shadowWidth(composed, 0, 18, 30), first) << "the second row of quarters";
  EXPECT_EQ(first, 1) << "a one-texel shadow at 18 pixels for 32 texels";
}

namespace {

struct CutCase {
  const char* name;
  FilterMode filter;
  DrawOptions look;
  PixelRect clip;
  bool intoTarget;
  std::uint8_t seeThrough;  // the alpha of every third cell
};

// A 13 x 11 picture of one-texel cells (varied colours, every third see-through) stretched to
// 71 x 53 pixels over a backdrop, into the output or into a target then drawn texel for pixel;
// with a clip pushed while it is drawn when `clip` is given.
Bitmap drawCut(const CutCase& c, const PixelRect* clip) {
  auto r = target(80, 60);
  Bitmap cells(13, 11);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 13; ++x)
      cells.set(x, y, Rgba8{static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 23),
                            static_cast<std::uint8_t>((x * y * 7) % 256), (x + y) % 3 ? std::uint8_t{255} : c.seeThrough});
  auto texture = Texture::fromBitmap(cells, "cells");
  texture->setFilter(c.filter);
  const ScreenRect dest{3.6f, 2.2f, 71.3f, 53.8f};
  backdrop(*r);
  DrawTarget layer;
  if (c.intoTarget) {
    EXPECT_TRUE(r->beginTarget(layer, 80, 60));
  }
  if (clip) r->pushClip(*clip);
  r->drawTexture(*texture, {0, 0, 13, 11}, dest, c.look);
  if (clip) r->popClip();
  if (c.intoTarget) {
    r->endTarget();
    r->drawTarget(layer, {0, 0, 80, 60}, {0, 0, 80, 60});
  }
  return r->readPixels();
}

}  // namespace

// A stretched draw cut by the clip draws, inside the clip, the pixels of the same draw uncut,
// and nothing outside it (a picture composed in bands of rows equals one composed whole).
TEST(Renderer2D, AStretchedDrawCutByTheClipDrawsThePixelsOfTheDrawUncut) {
  DrawOptions tinted;
  tinted.tint = Color(0.9f, 0.7f, 1.0f, 0.8f);
  DrawOptions opaque;
  opaque.blend = BlendMode::None;
  // Untinted nearest-sampled texels half see-through are left to the backend (it blends them
  // with other rounding when it stretches): those cells are clear or opaque there.
  const CutCase cases[] = {
      {"nearest, a band of rows", FilterMode::Nearest, {}, {0, 17, 80, 13}, false, 0},
      {"nearest, a band of rows in a target", FilterMode::Nearest, {}, {0, 17, 80, 13}, true, 0},
      {"nearest, tinted, a band of columns", FilterMode::Nearest, tinted, {29, 0, 9, 60}, false, 128},
      {"nearest, drawn without blending, a box in a target", FilterMode::Nearest, opaque, {11, 7, 23, 31}, true, 128},
      {"linear, a band of rows", FilterMode::Linear, {}, {0, 30, 80, 11}, false, 128},
      {"linear, tinted, a box in a target", FilterMode::Linear, tinted, {40, 5, 17, 40}, true, 128},
      {"a clip outside the draw", FilterMode::Nearest, {}, {76, 0, 4, 60}, true, 128},
  };
  const Bitmap backdropOnly = [] {
    auto r = target(80, 60);
    backdrop(*r);
    return r->readPixels();
  }();
  for (const auto& c : cases) {
    const Bitmap whole = drawCut(c, nullptr), cut = drawCut(c, &c.clip);
    int inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 80; ++x) {
        const bool in = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
        (in ? inside : outside) += cut.at(x, y) == (in ? whole : backdropOnly).at(x, y) ? 0 : 1;
      }
    EXPECT_EQ(inside, 0) << c.name << ": pixels inside the clip unlike the draw uncut";
    EXPECT_EQ(outside, 0) << c.name << ": pixels drawn outside the clip";
  }
}

// A nearest-sampled picture of one-texel cells stretched into a target band of rows by band of
// rows (each band a part of the target, cleared and drawn under its own clip) gives the pixels
// of the same stretch drawn whole, at sizes of every ratio.
TEST(Renderer2D, AStretchComposedBandByBandEqualsOneComposedWhole) {
  struct Size {
    int texels, pixels;
  };
  const Size sizes[] = {{48, 1178}, {32, 12}, {13, 71}, {7, 200}, {48, 97}, {5, 5}};
  for (const Size& s : sizes) {
    Bitmap cells(s.texels, s.texels);
    for (int y = 0; y < s.texels; ++y)
      for (int x = 0; x < s.texels; ++x)
        cells.set(x, y, Rgba8{static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53), 90,
                             (x + y) % 4 ? std::uint8_t{255} : std::uint8_t{0}});
    auto texture = Texture::fromBitmap(cells, "cells");
    texture->setFilter(FilterMode::Nearest);
    const int side = s.pixels + 3;
    const ScreenRect dest{1.5f, 2.0f, static_cast<float>(s.pixels), static_cast<float>(s.pixels)};
    auto out = target(side, side);
    DrawTarget whole, banded;
    ASSERT_TRUE(out->beginTarget(whole, side, side));
    out->drawTexture(*texture, {0, 0, s.texels, s.texels}, dest);
    out->endTarget();
    for (int row = 0; row < side; row += 7) {
      const PixelRect band{0, row, side, std::min(7, side - row)};
      ASSERT_TRUE(out->beginTarget(banded, side, side, &band));
      out->drawTexture(*texture, {0, 0, s.texels, s.texels}, dest);
      out->endTarget();
    }
    out->clear(Color::clear());
    out->drawTarget(whole, {0, 0, side, side}, {0, 0, static_cast<float>(side), static_cast<float>(side)}, BlendMode::None);
    const Bitmap one = out->readPixels();
    out->clear(Color::clear());
    out->drawTarget(banded, {0, 0, side, side}, {0, 0, static_cast<float>(side), static_cast<float>(side)}, BlendMode::None);
    EXPECT_EQ(out->readPixels().bytes(), one.bytes()) << s.texels << " texels onto " << s.pixels << " pixels";
  }
}

namespace {

// What a frame of the kept-frame test draws: a backdrop, a picture, a panel, a composed layer, a
// clipped strip and a label, on whole pixels and at their own size (the software output clips
// those exactly).
struct KeptScene {
  Color backdrop = Color(0.1f, 0.2f, 0.3f, 1.0f);
  std::shared_ptr<Texture> picture = Texture::fromBitmap(Bitmap(40, 30, Rgba8{200, 120, 40, 255}), "picture");
  std::shared_ptr<Texture> label = Texture::fromBitmap(Bitmap(12, 6, Rgba8{250, 250, 250, 200}), "label");
  ScreenRect panel{50, 10, 20, 20};
  Color panelColour = Color(0.0f, 0.8f, 0.2f, 0.5f);
  bool panelShown = true;
  Color layerColour = Color(0.9f, 0.1f, 0.6f, 1.0f);
  DrawTarget layer;  // only the kept renderer's; a fresh one composes its own
  Color composed;    // the kept layer's colour
  PixelRect strip{0, 44, 30, 4};

  // Composes the layer only when it changed, as a kept layer does.
  void draw(Renderer2D& out, DrawTarget& into, Color& intoColour) {
    out.clear(backdrop);
    out.drawTexture(*picture, {0, 0, 40, 30}, {4, 4, 40, 30});
    if (panelShown) out.fillRect(panel, panelColour);
    if ((!out.holds(into) || !(intoColour == layerColour)) && out.beginTarget(into, 16, 8)) {
      intoColour = layerColour;
      out.fillRect({0, 0, 16, 8}, layerColour, BlendMode::None);
      out.fillRect({2, 2, 4, 4}, Color::white());
      out.endTarget();
    }
    out.drawTarget(into, {0, 0, 16, 8}, {60, 36, 16, 8});
    out.pushClip(strip);
    out.fillRect({0, 40, 80, 12}, Color(1.0f, 1.0f, 0.0f, 0.7f));
    out.popClip();
    out.drawTexture(*label, {0, 0, 12, 6}, {66, 2, 12, 6});
  }
};

Bitmap drawnFresh(KeptScene& scene, int w, int h) {
  auto fresh = Renderer2D::createHeadless(w, h);
  DrawTarget own;
  Color ownColour;
  scene.draw(*fresh, own, ownColour);
  return fresh->readPixels();
}

}  // namespace

TEST(Renderer2D, AKeptFrameDrawsAgainOnlyWhatChangedAndShowsWhatAFreshDrawShows) {
  struct Step {
    const char* name;
    std::function<void(KeptScene&)> change;
    PixelRect redrawn;  // at most this area drawn again
  };
  const PixelRect whole{0, 0, 80, 60};
  const std::vector<Step> steps = {
      {"the first frame", [](KeptScene&) {}, whole},
      {"nothing changed", [](KeptScene&) {}, {}},
      {"the label's pixels", [](KeptScene& s) { s.label->setPixel(3, 3, Color::black()); }, {65, 1, 14, 8}},
      {"the panel moved", [](KeptScene& s) { s.panel.x = 54; }, {49, 9, 26, 22}},
      {"the panel's colour", [](KeptScene& s) { s.panelColour.a = 1.0f; }, {53, 9, 22, 22}},
      {"the layer composed anew", [](KeptScene& s) { s.layerColour = Color(0.2f, 0.2f, 0.9f, 1.0f); }, {59, 35, 18, 10}},
      {"the clip moved", [](KeptScene& s) { s.strip.y = 46; }, {0, 44, 30, 6}},
      {"the panel hidden", [](KeptScene& s) { s.panelShown = false; }, {53, 9, 22, 22}},
      {"the panel shown again", [](KeptScene& s) { s.panelShown = true; }, {53, 9, 22, 22}},
      {"the backdrop's colour", [](KeptScene& s) { s.backdrop = Color::black(); }, whole},
  };
  auto kept = Renderer2D::createHeadless(80, 60);
  ASSERT_NE(kept, nullptr);
  kept->setFrameKeeping(FrameKeeping::InPlace);
  ASSERT_EQ(kept->frameKeeping(), FrameKeeping::Picture) << "a headless output has no window to keep its frame in";
  KeptScene scene;
  for (const Step& step : steps) {
    step.change(scene);
    scene.draw(*kept, scene.layer, scene.composed);
    kept->present();
    const PixelRect area = kept->lastRedrawnArea();
    if (step.redrawn.empty()) {
      EXPECT_TRUE(area.empty()) << step.name;
    } else {
      EXPECT_EQ(detail::unite(area, step.redrawn), step.redrawn) << step.name << ": drawn again beyond what changed";
      EXPECT_FALSE(area.empty()) << step.name;
    }
    EXPECT_EQ(testsupport::differences(kept->readPixels(), drawnFresh(scene, 80, 60)), "none") << step.name;
  }
  // Shown again without a new frame (a second present, a read after the present): the same picture.
  kept->present();
  EXPECT_EQ(testsupport::differences(kept->readPixels(), drawnFresh(scene, 80, 60)), "none") << "presented twice";
  // A new output size, or a picture the backend lost: drawn whole.
  for (const bool resized : {true, false}) {
    if (resized) {
      kept->resize(90, 70);
    } else {
      kept->forgetKeptFrame();
    }
    scene.draw(*kept, scene.layer, scene.composed);
    kept->present();
    EXPECT_EQ(kept->lastRedrawnArea(), (PixelRect{0, 0, kept->width(), kept->height()})) << (resized ? "resized" : "lost");
    EXPECT_EQ(testsupport::differences(kept->readPixels(), drawnFresh(scene, kept->width(), kept->height())), "none");
  }
}
