// CPU time of one headless frame at the window's first size (540 x 960): a board of the largest
// kind (a 64 x 64 picture painted into a tilemap, 200 tile sprites, frame and back), and a
// screen overlay of text labels, through FrameRenderer as the runner draws it. Text comes from
// the rasteriser's cache after the first frame, as in play.
#include <benchmark/benchmark.h>

#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Grid.h"
#include "engine/gfx/ScreenOverlay.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextRasterizer.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class Labels : public ComponentOf<Labels>, public ScreenOverlay {
 public:
  static constexpr std::string_view TypeName = "Labels";
  void drawOverlay(Renderer2D& out) override {
    for (int i = 0; i < 12; ++i) {
      const TextImage img = TextRasterizer::shared().render("关卡 " + std::to_string(i + 1) + " 进度 50%", {36});
      if (!img.texture) continue;
      const float y = 40.0f + 70.0f * static_cast<float>(i);
      out.fillRect({20, y - 6, 500, 60}, Color(0, 0, 0, 0.4f));
      out.drawTexture(*img.texture, {0, 0, img.width, img.height},
                      {40, y, static_cast<float>(img.width), static_cast<float>(img.height)}, {Color::white()});
    }
  }
};

void buildBoard(Scene& scene) {
  auto white = Sprite::whole(std::make_shared<Texture>(Bitmap(32, 32, {255, 255, 255, 255}), "tileicon"), 32);
  auto shared = Material::create(std::string(Material::kDefaultShader), "Xianxingguang");
  auto* cam = scene.createNode("Main Camera")->addComponent<Camera>();
  cam->setOrthographicSize(9.7777f);
  Node* grid = scene.createNode("grid");
  grid->addComponent<Grid>();
  const float fit = 8.0f / 64.0f;
  grid->setLocalScale({fit, fit, 1});
  grid->setLocalPosition({-32 * fit, -32 * fit, 0});
  auto* back = scene.createNode("back", grid)->addComponent<SpriteRenderer>();
  back->setSprite(white);
  back->setSize({64, 64});
  back->setMaterial(shared);
  back->node()->setLocalPosition({32, 32, 8});
  Node* mapNode = scene.createNode("Tilemapcomplete", grid);
  auto* map = mapNode->addComponent<Tilemap>();
  mapNode->addComponent<TilemapRenderer>()->setMaterial(shared);
  std::vector<std::shared_ptr<Tile>> palette;
  for (int i = 0; i < 16; ++i) palette.push_back(Tile::create(white, Color(i / 16.0f, 0.5f, 1 - i / 16.0f, 1)));
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) map->setTile(x, y, palette[static_cast<std::size_t>((x * 7 + y * 3) % 16)]);
  for (int i = 0; i < 200; ++i) {
    auto* tile = scene.createNode("icon", grid)->addComponent<SpriteRenderer>();
    tile->setSprite(white);
    tile->setColor(palette[static_cast<std::size_t>(i % 16)]->color());
    tile->node()->setLocalPosition({static_cast<float>(i % 20) + 20.5f, static_cast<float>(i / 20) + 20.5f, 0});
  }
  scene.createNode("ui")->addComponent<Labels>();
}

void BM_HeadlessBoardFrame(benchmark::State& state) {
  Scene scene;
  buildBoard(scene);
  auto out = Renderer2D::createHeadless(540, 960);
  FrameRenderer::drawFrame(scene, *out);  // uploads textures and fills the text cache
  for (auto _ : state) {
    FrameRenderer::drawFrame(scene, *out);
    out->present();
  }
}
BENCHMARK(BM_HeadlessBoardFrame)->Unit(benchmark::kMillisecond);

}  // namespace
