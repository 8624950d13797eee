// Sample of the drawing layer. Screen space: a few quads, a nine-slice frame, grey and tinted
// copies of a picture and wrapped Chinese text. World space: a small board (frame, back,
// tilemap, boxes) seen by an orthographic camera. Both are drawn headless and saved as PNGs.
//   tilepaint-sample_gfx [screen.png [world.png]]   (default: sample_gfx.png, sample_world.png)
//   tilepaint-sample_gfx --window [frames [shot.png]]
// The second form opens the desktop window on the same board, with a box that follows the
// pointer while it is held and a label showing the window's size; it runs until closed (or for
// the given number of frames, saving the last one).
#include <cstdlib>
#include <string>

#include "engine/app/DesktopRunner.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/ScreenOverlay.h"
#include "engine/gfx/Grid.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextRasterizer.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A 16 x 16 picture with a diagonal colour ramp, sampled with nearest filtering (pixel art).
std::shared_ptr<Texture> makePicture() {
  Bitmap b(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const auto v = static_cast<std::uint8_t>((x + y) * 8);
      b.set(x, y, (x / 4 + y / 4) % 2 ? Rgba8{v, 80, static_cast<std::uint8_t>(255 - v), 255} : Rgba8{250, 200, 40, 255});
    }
  auto t = Texture::fromBitmap(std::move(b), "picture");
  t->setFilter(FilterMode::Nearest);
  return t;
}

// A 12 x 12 rounded frame: 4-pixel border, translucent centre.
std::shared_ptr<Sprite> makeFrame() {
  Bitmap b(12, 12, {240, 240, 255, 255});
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) b.set(x, y, {60, 70, 120, 200});
  b.set(0, 0, {});
  b.set(11, 0, {});
  b.set(0, 11, {});
  b.set(11, 11, {});
  auto t = Texture::fromBitmap(std::move(b), "frame");
  return std::make_shared<Sprite>("frame", t, PixelRect{0, 0, 12, 12}, Vec2{0.5f, 0.5f}, 100.0f,
                                  SpriteBorder{4, 4, 4, 4});
}

void drawText(Renderer2D& r, std::string_view text, const TextStyle& style, float x, float y, Color colour) {
  const TextImage img = TextRasterizer::shared().render(text, style);
  if (!img.texture) return;
  r.drawTexture(*img.texture, {0, 0, img.width, img.height},
                {x, y, static_cast<float>(img.width), static_cast<float>(img.height)}, {colour});
}

// Moves its node to the pointer, in world space, while the primary button is held.
class FollowPointer : public ComponentOf<FollowPointer> {
 public:
  static constexpr std::string_view TypeName = "FollowPointer";

 protected:
  void update(float) override {
    Camera* cam = Camera::main(node()->scene());
    if (!cam || !Input::primaryHeld()) return;
    const Vec3 w = cam->screenToWorld({Input::position().x, Input::position().y, 0});
    const Vec3 old = node()->worldPosition();
    node()->setWorldPosition({w.x, w.y, old.z});
  }
};

// Draws the screen size in the top-left corner, after the world.
class SizeLabel : public ComponentOf<SizeLabel>, public ScreenOverlay {
 public:
  static constexpr std::string_view TypeName = "SizeLabel";
  void drawOverlay(Renderer2D& out) override {
    const std::string text = "窗口 " + std::to_string(Screen::width()) + " x " + std::to_string(Screen::height());
    drawText(out, text, {28}, 12, 12, Color::white());
  }
};

// A 12 x 8 board: frame and back behind a half-painted picture and two boxes in front.
void buildWorld(Scene& scene) {
  auto frameSprite = makeFrame();
  auto white = Sprite::whole(std::make_shared<Texture>(Bitmap(8, 8, {255, 255, 255, 255}), "tileicon"), 8);
  auto shared = Material::create(std::string(Material::kDefaultShader), "Xianxingguang");

  Node* camNode = scene.createNode("Main Camera");
  camNode->setLocalPosition({0, 0, -10});
  auto* cam = camNode->addComponent<Camera>();
  cam->setOrthographicSize(9.7777f);  // 1080 x 1920 screens: 11 units across
  cam->setBackgroundColor(Color(0.16f, 0.2f, 0.3f, 1));

  Node* grid = scene.createNode("grid");
  grid->addComponent<Grid>();
  grid->setLocalPosition({-6 * 0.8f, -4 * 0.8f, 0});
  grid->setLocalScale({0.8f, 0.8f, 1});

  auto* frame = scene.createNode("frame", grid)->addComponent<SpriteRenderer>();
  frame->setSprite(frameSprite);
  frame->setSize({15, 11});
  frame->node()->setLocalPosition({6, 4, 9});
  auto* back = scene.createNode("back", grid)->addComponent<SpriteRenderer>();
  back->setSprite(white);
  back->setSize({12, 8});
  back->setColor(Color(0.2f, 0.2f, 0.2f, 0.7f));
  back->setMaterial(shared);
  back->node()->setLocalPosition({6, 4, 8});

  Node* mapNode = scene.createNode("Tilemapcomplete", grid);
  auto* map = mapNode->addComponent<Tilemap>();
  mapNode->addComponent<TilemapRenderer>()->setMaterial(shared);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) {
      if ((x + y) % 3 == 0) continue;
      const float t = static_cast<float>(x) / 11.0f;
      map->setTile(x, y, Tile::create(white, Color(0.9f, 0.3f + 0.6f * t, 0.2f + 0.1f * static_cast<float>(y), 1)));
    }

  struct Box {
    float x, y, w, h;
    Color c;
  } boxes[] = {{1, 1, 3, 2, Color(0.2f, 0.6f, 1, 0.8f)}, {7, 4, 2, 3, Color(1, 0.4f, 0.6f, 0.8f)}};
  for (const auto& b : boxes) {
    auto* box = scene.createNode("icon", grid)->addComponent<SpriteRenderer>();
    box->setSprite(white);
    box->setSize({b.w, b.h});
    box->setColor(b.c);
    box->setMaterial(shared);
    box->node()->setLocalPosition({b.x + b.w * 0.5f, b.y + b.h * 0.5f, -1});
    if (b.x == 1) box->node()->addComponent<FollowPointer>();
  }
  scene.createNode("label")->addComponent<SizeLabel>();
}

int runWindow(int frames, const std::string& shot) {
  Loop loop;
  buildWorld(loop.scene());
  RunnerOptions options;
  options.maxFrames = frames;
  options.screenshotPath = shot;
  DesktopRunner runner(options);
  return runner.run(loop);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--window") {
    return runWindow(argc > 2 ? std::atoi(argv[2]) : 0, argc > 3 ? argv[3] : "");
  }
  const std::string out = argc > 1 ? argv[1] : "sample_gfx.png";
  const std::string worldOut = argc > 2 ? argv[2] : "sample_world.png";
  auto r = Renderer2D::createHeadless(540, 480);
  if (!r) return 1;
  r->clear(Color(0.12f, 0.13f, 0.18f, 1));

  auto picture = makePicture();
  r->drawTexture(*picture, {0, 0, 16, 16}, {20, 20, 128, 128});
  r->drawTexture(*picture, {0, 0, 16, 16}, {160, 20, 128, 128}, {Color::white(), 1.0f});
  r->drawTexture(*picture, {0, 0, 16, 16}, {300, 20, 128, 128}, {Color(1, 1, 1, 1), 0.5f});
  r->drawTexture(*picture, {0, 0, 16, 16}, {440, 20, 80, 80}, {Color(0.4f, 1, 0.4f, 0.6f)});

  auto frame = makeFrame();
  r->drawSpriteSliced(*frame, {20, 170, 500, 150}, 3.0f);
  TextStyle body{30, TextAlign::Center, 460};
  drawText(*r, "登录失败，准备重新登录。Tap the tiles to draw rectangles.", body, 40, 190, Color::white());

  r->fillRect({20, 340, 160, 40}, Color(0.9f, 0.3f, 0.3f, 1));
  r->fillRect({100, 360, 160, 40}, Color(0.3f, 0.3f, 0.9f, 0.5f));
  r->pushClip({300, 340, 120, 60});
  drawText(*r, "裁剪区域 clipped text runs past", {36}, 300, 345, Color(1, 0.92156863f, 0.015686275f, 1));
  r->popClip();
  drawText(*r, "左对齐\n第二行", {24, TextAlign::Left}, 20, 410, Color::white());
  drawText(*r, "右对齐\n第二行更长一些", {24, TextAlign::Right}, 300, 410, Color(0.6f, 0.9f, 1, 1));

  Scene world;
  buildWorld(world);
  if (!r->savePng(out) || !FrameRenderer::saveFrame(world, 540, 960, worldOut)) return 1;
  Log::info("sample_gfx: saved " + out + " and " + worldOut);
  return 0;
}
