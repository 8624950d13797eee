/*
 * Builds small node trees, draws them through a headless renderer and judges the result by pixels
 * read back. The flow is the same throughout: the fixture supplies the canvas, Drawn clears, draws
 * and copies out the pixels, and a probe turns a design point into a pixel. A change to a node or
 * component therefore shows only after another draw. The fill and mask probes sit on both sides of
 * an edge, while the text test counts lit pixels over the whole bitmap.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Draws a fixture's canvas (750 x 1500 screen, scale 0.5) and reads pixels back.
struct Drawn {
  // One bitmap pixel covers two design units, so 1500 by 3000 design units fit the screen.
  std::unique_ptr<Renderer2D> renderer = Renderer2D::createHeadless(750, 1500);
  Bitmap pixels;
  void draw(testui::UiFixture& ui) {
    renderer->clear(Color::black());
    ui.canvas->draw(*renderer);
    pixels = renderer->readPixels();
  }
  // The pixel at a design point (centre origin, y up).
  Rgba8 at(Vec2 design) const {
    // Halving applies the canvas scale and the minus flips y, as bitmap rows run downward: design
    // (150, 0) is pixel (450, 750).
    return pixels.at(static_cast<int>(375 + design.x / 2), static_cast<int>(750 - design.y / 2));
  }
};

Image* solid(testui::UiFixture& ui, Node* parent, const char* name, Vec2 size, Vec2 at, Color c) {
  auto* img = ui.rect(parent, name, size, at)->node()->addComponent<Image>();
  img->setColor(c);
  return img;
}

const Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST(Image, DrawsInHierarchyOrderAndSkipsHiddenSubtrees) {
  testui::UiFixture ui;
  solid(ui, ui.root, "under", {400, 400}, {0, 0}, {1, 0, 0, 1});
  Image* over = solid(ui, ui.root, "over", {200, 200}, {100, 0}, {0, 0, 1, 1});
  Drawn d;
  d.draw(ui);
  EXPECT_EQ(d.at({150, 0}), kBlue);
  EXPECT_EQ(d.at({-150, 0}), kRed);
  EXPECT_EQ(d.at({0, 300}), kBlack);
  // The pixels in d are a copy of the last draw, so hiding the node needs a second draw before
  // probing.
  over->node()->setActive(false);
  d.draw(ui);
  EXPECT_EQ(d.at({150, 0}), kRed);
}

TEST(Image, FillAmountCutsTheImageFromItsOrigin) {
  testui::UiFixture ui;
  Image* bar = solid(ui, ui.root, "Imagebar", {1000, 100}, {0, 0}, {1, 0, 0, 1});
  bar->setType(Image::Type::Filled);
  Drawn d;
  struct Case {
    float fill;
    Image::FillOrigin origin;
    float redAt, blackAt;  // design x inside and outside the filled part
  };
  // The bar spans x from -500 to 500, so a quarter from the left ends at -250, between the probes
  // at -300 and -200. The 9999 marks the empty bar, which has no red point to probe.
  const Case cases[] = {{0.25f, Image::FillOrigin::Left, -300, -200},
                        {0.25f, Image::FillOrigin::Right, 300, 200},
                        {1, Image::FillOrigin::Left, 490, 520},
                        {0, Image::FillOrigin::Left, 9999, -490}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fill);
    bar->setFillAmount(c.fill);
    bar->setFillOrigin(c.origin);
    d.draw(ui);
    if (c.redAt < 1000) {
      EXPECT_EQ(d.at({c.redAt, 0}), kRed);
    }
    EXPECT_EQ(d.at({c.blackAt, 0}), kBlack);
  }
}

// A backdrop picture of 30 x 10 pixels: red, green and blue bands left to right, bright in the
// top half and dark in the bottom half. Covering a rectangle keeps its shape whatever the
// rectangle's: scaled to fill it, centred, the overflow cut off on two opposite sides.
TEST(Image, CoverFillsTheRectangleKeepingThePicturesShape) {
  const Rgba8 bands[2][3] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                             {{128, 0, 0, 255}, {0, 128, 0, 255}, {0, 0, 128, 255}}};
  Bitmap picture(30, 10, Rgba8{0, 0, 0, 255});
  for (int row = 0; row < 10; ++row)
    for (int x = 0; x < 30; ++x) picture.set(x, row, bands[row < 5 ? 0 : 1][x / 10]);
  auto texture = Texture::fromBitmap(std::move(picture), "backdrop");
  // Nearest filtering keeps the band colours unmixed, so the probes can compare exact values.
  texture->setFilter(FilterMode::Nearest);
  auto sprite = std::make_shared<Sprite>("backdrop", texture, PixelRect{0, 0, 30, 10});
  struct Probe {
    Vec2 at;  // design point, relative to the rectangle's centre
    Rgba8 colour;
  };
  struct Case {
    const char* what;
    Vec2 size;
    std::vector<Probe> probes;
  };
  // Cover scales by the larger of the two ratios: for the square that is 400 / 10 = 40, giving
  // 1200 by 400, of which only the middle third, the green band, fits. The tall strip scales by
  // 100 and shows columns 14.5 to 15.5.
  const Case cases[] = {
      {"the picture's own shape shows all of it", {1200, 400},
       {{{-590, 190}, bands[0][0]}, {{0, 190}, bands[0][1]}, {{590, -190}, bands[1][2]}}},
      {"a square keeps the middle band, top and bottom", {400, 400},
       {{{-190, 190}, bands[0][1]}, {{190, 190}, bands[0][1]}, {{-190, -190}, bands[1][1]}}},
      {"a wider strip keeps every band and the middle rows", {1200, 100},
       {{{-590, 40}, bands[0][0]}, {{590, 40}, bands[0][2]}, {{590, -40}, bands[1][2]}}},
      {"a tall strip keeps the middle column", {100, 1000},
       {{{-40, 490}, bands[0][1]}, {{40, -490}, bands[1][1]}}},
  };
  for (const Case& c : cases) {
    testui::UiFixture ui;
    auto* img = ui.rect(ui.root, "ImageBack", c.size)->node()->addComponent<Image>();
    img->setSprite(sprite);
    img->setType(Image::Type::Cover);
    Drawn d;
    d.draw(ui);
    for (const Probe& p : c.probes) {
      const Rgba8 got = d.at(p.at);
      EXPECT_TRUE(got.r == p.colour.r && got.g == p.colour.g && got.b == p.colour.b)
          << c.what << " at " << p.at.x << ", " << p.at.y << ": " << int(got.r) << " " << int(got.g) << " " << int(got.b);
    }
  }
}

TEST(Image, AMaskClipsItsSubtree) {
  testui::UiFixture ui;
  RectTransform* viewport = ui.rect(ui.root, "Viewport", {400, 400});
  viewport->node()->addComponent<RectMask>();
  solid(ui, viewport->node(), "content", {1000, 1000}, {0, 0}, {1, 0, 0, 1});
  solid(ui, ui.root, "after", {100, 100}, {0, 600}, {0, 0, 1, 1});
  Drawn d;
  d.draw(ui);
  // This point and the next both lie in the 1000 wide content, but the mask ends at 200, so only
  // this one shows.
  EXPECT_EQ(d.at({150, 150}), kRed);
  EXPECT_EQ(d.at({250, 0}), kBlack);
  EXPECT_EQ(d.at({0, 600}), kBlue);  // the clip ends with the masked subtree
}

TEST(Image, GrayscaleMaterialGreysTheColour) {
  testui::UiFixture ui;
  Image* img = solid(ui, ui.root, "ImageIcon", {400, 400}, {0, 0}, {1, 1, 1, 1});
  img->setSprite(Sprite::whole(Texture::fromBitmap(Bitmap(2, 2, Rgba8{255, 0, 0, 255}))));
  Drawn d;
  d.draw(ui);
  EXPECT_EQ(d.at({0, 0}), kRed);
  img->setMaterial(Material::create(std::string(Material::kGrayscaleShader)));
  d.draw(ui);
  const Rgba8 p = d.at({0, 0});
  EXPECT_EQ(p.r, p.g);
  EXPECT_EQ(p.g, p.b);
  // Black also has equal channels, so this rules out an image that vanished.
  EXPECT_GT(p.r, 0);
}

TEST(Text, ChineseTextDrawsGlyphsInItsRectangle) {
  testui::UiFixture ui;
  auto* t = ui.rect(ui.root, "Textmsg", {1000, 200})->node()->addComponent<Text>();
  t->setText("登录失败");
  t->setFontSize(120);
  t->setAlignment(TextAlign::Center);
  t->setVerticalAlignment(Text::VerticalAlign::Middle);
  Drawn d;
  d.draw(ui);
  int lit = 0, outside = 0;
  for (int y = 0; y < d.pixels.height(); ++y)
    for (int x = 0; x < d.pixels.width(); ++x) {
      // The cut at half brightness leaves out faint glyph edges; the rectangle of 1000 by 200
      // design units is 500 by 100 pixels around (375, 750).
      if (d.pixels.at(x, y).r < 128) continue;
      const bool inRect = x >= 375 - 250 && x < 375 + 250 && y >= 750 - 50 && y < 750 + 50;
      (inRect ? lit : outside)++;
    }
  EXPECT_GT(lit, 500);  // four glyphs about 60 pixels high
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
