/*
 * Checks the order in which a frame is put together: the camera's background and world first, then
 * the screen overlays by their order number, with ties in tree order. It also covers a scene
 * without a camera and a frame saved to disk and read back. Overlapping shapes of different sizes
 * leave a pixel where each layer is on top.
 */
#include "engine/gfx/FrameRenderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/ScreenOverlay.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

// Fills a screen rectangle with its colour; stands in for the UI canvas.
class Panel : public ComponentOf<Panel>, public ScreenOverlay {
 public:
  static constexpr std::string_view TypeName = "Panel";
  // The defaults let a Panel be made without arguments; order 0 is the lowest used here.
  Panel(ScreenRect r = {}, Color c = {}, int o = 0) : rect(r), color(c), order(o) {}
  void drawOverlay(Renderer2D& out) override { out.fillRect(rect, color); }
  int overlayOrder() const override { return order; }
  ScreenRect rect;
  Color color;
  int order;
};

}  // namespace

TEST(FrameRenderer, DrawsTheWorldThenOverlaysByOrderThenTreeOrder) {
  Scene scene;
  auto* cam = scene.createNode("Main Camera")->addComponent<Camera>();
  cam->setOrthographicSize(1);
  cam->setBackgroundColor(Color(0, 0, 1, 1));
  auto* world = scene.createNode("sprite")->addComponent<SpriteRenderer>();
  world->setSprite(Sprite::whole(std::make_shared<Texture>(Bitmap(1, 1, {0, 255, 0, 255})), 1.0f));

  // Declared in this tree order: late (order 1), a, b (order 0), hidden.
  scene.createNode("late")->addComponent<Panel>(ScreenRect{0, 0, 4, 4}, Color(1, 1, 1, 1), 1);
  scene.createNode("a")->addComponent<Panel>(ScreenRect{0, 0, 8, 8}, Color(1, 0, 0, 1));
  scene.createNode("b")->addComponent<Panel>(ScreenRect{0, 0, 6, 6}, Color(1, 1, 0, 1));
  Node* hidden = scene.createNode("hidden");
  // With the highest order and the full screen it would paint every pixel black, so the checks
  // below fail if an inactive node is drawn.
  hidden->addComponent<Panel>(ScreenRect{0, 0, 20, 20}, Color(0, 0, 0, 1), 5);
  hidden->setActive(false);

  auto out = Renderer2D::createHeadless(20, 20);
  FrameRenderer::drawFrame(scene, *out);
  const Bitmap px = out->readPixels();
  EXPECT_EQ(px.at(19, 0), (Rgba8{0, 0, 255, 255})) << "camera background";
  // At 10 pixels per unit the sprite covers pixels 5 to 14, beyond the reach of the panels.
  EXPECT_EQ(px.at(10, 10), (Rgba8{0, 255, 0, 255})) << "world sprite";
  // Pixel 7 is inside a, which ends at 7, but outside b, which ends at 5. The sprite is there too,
  // so red also shows that overlays come after the world.
  EXPECT_EQ(px.at(7, 7), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(px.at(5, 5), (Rgba8{255, 255, 0, 255})) << "equal orders draw in tree order";
  EXPECT_EQ(px.at(1, 1), (Rgba8{255, 255, 255, 255})) << "a higher order draws later";
}

TEST(FrameRenderer, WithoutACameraTheFrameIsBlack) {
  Scene scene;
  auto out = Renderer2D::createHeadless(4, 4);
  // Starts from red, so the black has to come from drawFrame.
  out->clear(Color(1, 0, 0, 1));
  FrameRenderer::drawFrame(scene, *out);
  EXPECT_EQ(out->readPixels().at(2, 2), (Rgba8{0, 0, 0, 255}));
}

TEST(FrameRenderer, SavesAHeadlessScreenshot) {
  Scene scene;
  auto* cam = scene.createNode("Main Camera")->addComponent<Camera>();
  cam->setBackgroundColor(Color(0.2f, 0.4f, 0.6f, 1));
  scene.createNode("ui")->addComponent<Panel>(ScreenRect{10, 20, 30, 40}, Color(1, 1, 1, 1));
  const std::string path = (std::filesystem::path(::testing::TempDir()) / "frame.png").string();
  ASSERT_TRUE(FrameRenderer::saveFrame(scene, 54, 96, path));
  auto png = Png::load(path);
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width(), 54);
  EXPECT_EQ(png->height(), 96);
  // The background in bytes: 0.2 x 255 = 51, 0.4 x 255 = 102 and 0.6 x 255 = 153.
  EXPECT_EQ(png->at(0, 0), (Rgba8{51, 102, 153, 255}));
  EXPECT_EQ(png->at(15, 30), (Rgba8{255, 255, 255, 255}));
}
