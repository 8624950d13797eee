/*
 * Checks how cameras convert points and order what they draw, how sprites get their size, and how
 * a material and a colour combine into a look. The drawing tests build a small scene, render it
 * headless or into a texture, and compare single pixels that lie clearly inside or outside a
 * shape. Screen y grows downwards and world y upwards, so a world point has to go through
 * worldToScreen before it can be looked up in a bitmap.
 */
#include "engine/gfx/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/gfx/SpriteRenderer.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Four pixels at 4 pixels per unit make a square of one unit with its pivot in the middle. Being
// white, it shows the renderer's colour unchanged.
std::shared_ptr<Sprite> whiteCell() {
  auto t = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}), "white");
  t->setFilter(FilterMode::Nearest);
  return std::make_shared<Sprite>("white", t, PixelRect{0, 0, 4, 4}, Vec2{0.5f, 0.5f}, 4.0f);
}

SpriteRenderer* addSprite(Scene& scene, const char* name, Vec3 at, Color color, Node* parent = nullptr) {
  Node* n = scene.createNode(name, parent);
  n->setLocalPosition(at);
  auto* s = n->addComponent<SpriteRenderer>();
  s->setSprite(whiteCell());
  s->setColor(color);
  return s;
}

// The casts drop the fraction, which gives the pixel holding the point. The point must be in view,
// and the bitmap must have the size of the camera's viewport, or the two do not line up.
Rgba8 pixelAtWorld(const Camera& cam, const Bitmap& px, float x, float y) {
  const Vec3 s = cam.worldToScreen({x, y, 0});
  return px.at(static_cast<int>(s.x), static_cast<int>(s.y));
}

}  // namespace

TEST(Camera, ConvertsBetweenScreenAndWorld) {
  Scene scene;
  Node* n = scene.createNode("Main Camera");
  n->setLocalPosition({2, 3, -10});
  auto* cam = n->addComponent<Camera>();
  cam->setOrthographicSize(5);  // 10 units high
  cam->setViewportSize(540, 960);  // 96 pixels per unit
  struct Case {
    const char* name;
    Vec3 screen;
    Vec3 world;
  } cases[] = {
      {"centre", {270, 480, 0}, {2, 3, -10}},
      {"top-left corner", {0, 0, 0}, {2 - 270 / 96.0f, 8, -10}},
      {"bottom edge, y grows downwards", {270, 960, 0}, {2, -2, -10}},
      {"depth is a distance from the camera", {366, 384, 10}, {3, 4, 0}},
  };
  // In the corner case 270 pixels left of the centre is 2.8125 units, so x is 2 - 2.8125 =
  // -0.8125, and y is 3 + 5 = 8. In the depth case 366 is 96 pixels right of the centre and 384 is
  // 96 above it, one unit each way, and z is -10 + 10 = 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 w = cam->screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4);
    EXPECT_NEAR(w.y, c.world.y, 1e-4);
    EXPECT_NEAR(w.z, c.world.z, 1e-4);
    const Vec3 back = cam->worldToScreen(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    EXPECT_NEAR(back.z, c.screen.z, 1e-4);
  }
  // Without a viewport of its own the camera follows the screen.
  Node* other = scene.createNode("second");
  auto* follower = other->addComponent<Camera>();
  Screen::setSize(200, 100);
  EXPECT_NEAR(follower->screenToWorld({200, 0, 0}).x, 10.0f, 1e-4) << "10 pixels per unit, 10 units right";
  // The screen size is static, so 200 x 100 would carry over to whatever reads it next.
  Screen::setSize(1080, 1920);
  // A target texture sets the viewport: 100 x 50 pixels over 10 units high.
  cam->setTargetTexture(RenderTexture::create(100, 50));
  // The target wins over the 540 x 960 viewport set earlier: 50 pixels from the centre at 5 pixels
  // per unit is 10 units, added to the camera's x of 2.
  EXPECT_NEAR(cam->screenToWorld({100, 0, 0}).x, 2 + 10.0f, 1e-4);
}

TEST(Camera, MainIsTheFirstActiveCameraInTreeOrder) {
  Scene scene;
  Node* hidden = scene.createNode("hidden");
  hidden->addComponent<Camera>();
  hidden->setActive(false);
  Node* parent = scene.createNode("parent");
  Node* child = scene.createNode("child", parent);
  auto* expected = child->addComponent<Camera>();
  scene.createNode("later")->addComponent<Camera>();
  // The first camera is on an inactive node and is passed over. The child is found before "later"
  // because the walk enters a node's children before it moves on to the next root.
  EXPECT_EQ(Camera::main(scene), expected);
  parent->setActive(false);
  // Switching off the parent also rules out the camera on its child, whose own flag was not
  // touched.
  EXPECT_EQ(Camera::main(scene)->node()->name(), "later");
  Scene empty;
  EXPECT_EQ(Camera::main(empty), nullptr);
}

TEST(Camera, DrawsDeeperSpritesFirstThenSortingOrderThenTreeOrder) {
  // Three overlapping unit squares at the origin; the one drawn last shows.
  struct Case {
    const char* name;
    float zA, zB, zC;
    int orderA, orderB, orderC;
    // The colour names the square drawn last: red is a, green is b and blue is c.
    Rgba8 shows;
  } cases[] = {
      {"equal depth: tree order", 0, 0, 0, 0, 0, 0, {0, 0, 255, 255}},
      {"nearest (smallest z) on top", -2, 9, 8, 0, 0, 0, {255, 0, 0, 255}},
      {"back at z 8 below tiles at 0", 0, 8, 9, 0, 0, 0, {255, 0, 0, 255}},
      {"sorting order beats depth", 5, 0, 0, 1, 0, 0, {255, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    auto* cam = scene.createNode("cam")->addComponent<Camera>();
    // Two units over 20 pixels is 10 pixels per unit, so each square covers pixels 5 to 14 both
    // ways and all three compete for pixel (10, 10).
    cam->setOrthographicSize(1);
    auto* a = addSprite(scene, "a", {0, 0, c.zA}, Color(1, 0, 0, 1));
    auto* b = addSprite(scene, "b", {0, 0, c.zB}, Color(0, 1, 0, 1));
    auto* cc = addSprite(scene, "c", {0, 0, c.zC}, Color(0, 0, 1, 1));
    a->setSortingOrder(c.orderA);
    b->setSortingOrder(c.orderB);
    cc->setSortingOrder(c.orderC);
    auto out = Renderer2D::createHeadless(20, 20);
    cam->render(*out);
    EXPECT_EQ(out->readPixels().at(10, 10), c.shows);
  }
}

TEST(Camera, SkipsHiddenNodesAndDisabledDrawables) {
  Scene scene;
  auto* cam = scene.createNode("cam")->addComponent<Camera>();
  cam->setOrthographicSize(1);
  cam->setBackgroundColor(Color::black());
  Node* group = scene.createNode("group");
  addSprite(scene, "under hidden parent", {0, 0, 0}, Color(1, 0, 0, 1), group);
  auto* off = addSprite(scene, "disabled", {0, 0, 0}, Color(0, 1, 0, 1));
  group->setActive(false);
  off->setEnabled(false);
  auto out = Renderer2D::createHeadless(20, 20);
  cam->render(*out);
  // Black is the background, so neither the red square under the inactive parent nor the disabled
  // green one was drawn.
  EXPECT_EQ(out->readPixels().at(10, 10), (Rgba8{0, 0, 0, 255}));
}

TEST(Camera, RendersOnceIntoATargetTextureForReadBack) {
  Scene scene;
  Node* camNode = scene.createNode("cam");
  // The view is 3 units wide and 2 high around (1.5, 1), so it spans x 0 to 3 and y 0 to 2, and
  // each sprite fills exactly one pixel.
  camNode->setLocalPosition({1.5f, 1, -10});
  auto* cam = camNode->addComponent<Camera>();
  cam->setOrthographicSize(1);  // 2 units high over 2 pixels: one pixel per unit
  cam->setBackgroundColor(Color::clear());
  addSprite(scene, "left", {0.5f, 0.5f, 0}, Color(1, 0, 0, 1));
  addSprite(scene, "right top", {2.5f, 1.5f, 0}, Color(0, 0, 1, 1));
  auto target = RenderTexture::create(3, 2);
  cam->setTargetTexture(target);
  cam->render();
  const auto pixels = target->toTexture()->getPixels();  // bottom row first
  ASSERT_EQ(pixels.size(), 6u);
  // Rows are three pixels long, so index 0 is the bottom left cell and index 5 = 1 * 3 + 2 the top
  // right one.
  EXPECT_EQ(pixels[0], Color(1, 0, 0, 1));
  EXPECT_EQ(pixels[1], Color::clear());
  EXPECT_EQ(pixels[5], Color(0, 0, 1, 1));

  LogCapture log;
  cam->setTargetTexture(nullptr);
  // With no renderer passed and no target set there is nowhere to draw, which is logged.
  cam->render();
  EXPECT_TRUE(log.contains("without a target texture"));
}

TEST(SpriteRenderer, SizePivotScaleAndSlicedMode) {
  Scene scene;
  auto* cam = scene.createNode("cam")->addComponent<Camera>();
  cam->setOrthographicSize(5);
  cam->setBackgroundColor(Color::black());
  cam->setViewportSize(100, 100);  // 10 pixels per unit, origin at the centre

  auto* s = addSprite(scene, "s", {0, 0, 0}, Color(0, 1, 0, 1));
  EXPECT_EQ(s->size(), Vec2(1, 1)) << "natural size: 4 pixels at 4 pixels per unit";
  // Setting a size switches to sliced mode by itself. The node's scale still applies: 3 x 2 scaled
  // by (2, 1) is 6 x 2, and the centred pivot puts the lower left corner at (-3, -1).
  s->setSize({3, 2});
  EXPECT_EQ(s->drawMode(), SpriteDrawMode::Sliced);
  s->node()->setLocalScale({2, 1, 1});
  Vec2 lowerLeft, size;
  s->worldRect(lowerLeft, size);
  EXPECT_EQ(size, Vec2(6, 2));
  EXPECT_EQ(lowerLeft, Vec2(-3, -1));

  auto out = Renderer2D::createHeadless(100, 100);
  cam->render(*out);
  const Bitmap px = out->readPixels();
  // The first two probes lie 0.1 unit, one pixel, inside opposite corners; the next two lie as far
  // outside the right and top edges.
  EXPECT_EQ(pixelAtWorld(*cam, px, -2.9f, 0.9f), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtWorld(*cam, px, 2.9f, -0.9f), (Rgba8{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtWorld(*cam, px, 3.1f, 0), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(pixelAtWorld(*cam, px, 0, 1.1f), (Rgba8{0, 0, 0, 255}));

  s->node()->setLocalScale({0, 0, 1});  // a tile popping in from nothing
  // The renderer still holds the green picture, so a black centre shows that the frame was cleared
  // and that a zero scale drew nothing.
  cam->render(*out);
  EXPECT_EQ(out->readPixels().at(50, 50), (Rgba8{0, 0, 0, 255}));
}

TEST(Material, SharedChangesShowOnEveryUser) {
  Scene scene;
  auto* cam = scene.createNode("cam")->addComponent<Camera>();
  cam->setOrthographicSize(1);
  auto shared = Material::create(std::string(Material::kDefaultShader), "Xianxingguang");
  auto* left = addSprite(scene, "left", {-0.5f, 0, 0}, Color::white());
  auto* right = addSprite(scene, "right", {0.5f, 0, 0}, Color(1, 1, 1, 1));
  left->setMaterial(shared);
  right->setMaterial(shared);
  // The colour changes after both sprites took the material, so red on both sides means they refer
  // to the same object.
  shared->setColor(Color(1, 0, 0, 1));
  auto out = Renderer2D::createHeadless(20, 20);
  cam->render(*out);
  Bitmap px = out->readPixels();
  EXPECT_EQ(px.at(5, 10), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(px.at(15, 10), (Rgba8{255, 0, 0, 255}));

  auto copy = std::make_shared<Material>(*shared);
  copy->setColor(Color(0, 0, 1, 1));
  EXPECT_EQ(shared->color(), Color(1, 0, 0, 1)) << "a copy is a new material";
}

TEST(Material, LooksByShader) {
  auto grey = Material::create(std::string(Material::kGrayscaleShader));
  EXPECT_EQ(grey->look(Color::white()).grayscale, 1.0f) << "grey unless told otherwise";
  grey->setFloat("_Grayscale", 0.25f);
  EXPECT_EQ(grey->look(Color::white()).grayscale, 0.25f);
  // A value above 1 is limited to 1 in the look.
  grey->setFloat("_Grayscale", 3.0f);
  EXPECT_EQ(grey->look(Color::white()).grayscale, 1.0f);

  auto plain = Material::create("UI/Default");
  plain->setFloat("_Grayscale", 1.0f);
  EXPECT_EQ(plain->look(Color::white()).grayscale, 0.0f) << "only the grayscale shader reads it";
  plain->setColor("_C", Color(0, 1, 0, 1));
  EXPECT_EQ(plain->getColor("_C"), Color(0, 1, 0, 1));
  EXPECT_EQ(plain->look(Color(0.5f, 0.5f, 0.5f, 1)).tint, Color(0.5f, 0.5f, 0.5f, 1));
  // A null material is allowed and leaves the colour as it is.
  EXPECT_EQ(lookOf(nullptr, Color(1, 0, 0, 1)).tint, Color(1, 0, 0, 1));

  auto colorC = Material::create(std::string(Material::kColorCShader));
  EXPECT_EQ(colorC->look(Color(0.5f, 1, 1, 1)).tint, Color(0.5f, 1, 1, 1)) << "white until _C is set";
  colorC->setColor("_C", Color(0, 0, 1, 1));
  colorC->setColor(Color(1, 1, 1, 0.5f));
  // Channel by channel: red 0.5 x 1 x 0 = 0, green 1 x 1 x 0 = 0, blue 1 x 1 x 1 = 1, alpha 1 x
  // 0.5 x 1 = 0.5.
  EXPECT_EQ(colorC->look(Color(0.5f, 1, 1, 1)).tint, Color(0, 0, 1, 0.5f)) << "tint x _Color x _C";

  LogCapture log;
  // An unknown shader is logged but still yields a material that can be used.
  auto unknown = Material::create("Custom/Wobble", "odd");
  EXPECT_TRUE(log.contains("Custom/Wobble"));
  EXPECT_EQ(unknown->look(Color::white()).grayscale, 0.0f);
}

TEST(SpriteRenderer, NeighbouringSpritesLeaveNoSeamAtFractionalScales) {
  // A row of touching unit squares; at scales where their edges fall between pixels, every pixel
  // along the row must still be covered by one of them.
  for (const int height : {73, 91, 117, 150}) {
    SCOPED_TRACE(height);
    Scene scene;
    auto* cam = scene.createNode("cam")->addComponent<Camera>();
    cam->setOrthographicSize(5.3f);
    cam->setBackgroundColor(Color::black());
    // At height 73 a unit is 73 / 10.6, about 6.89 pixels, so most joins miss the pixel grid.
    cam->setViewportSize(height, height);
    for (int i = -4; i < 4; ++i) addSprite(scene, "cell", {static_cast<float>(i) + 0.5f, 0.25f, 0}, Color(1, 1, 1, 1));
    auto out = Renderer2D::createHeadless(height, height);
    cam->render(*out);
    const Bitmap px = out->readPixels();
    const Vec3 left = cam->worldToScreen({-4, 0.25f, 0}), right = cam->worldToScreen({4, 0.25f, 0});
    const int y = static_cast<int>(left.y);
    // Starts inside the row's left end and stops short of its right end, so the outer edges, which
    // may cover a pixel only partly, are not tested.
    for (int x = static_cast<int>(std::ceil(left.x)) + 1; x < static_cast<int>(right.x) - 1; ++x)
      EXPECT_EQ(px.at(x, y), (Rgba8{255, 255, 255, 255})) << "seam at x " << x;
  }
}
