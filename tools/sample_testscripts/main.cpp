// Sample of the test scripts: a world scene with three white squares whose Testshader colours
// them blue, red and green through the material property "_C", and a tilemap whose
// TestTilemapcolor paints two blue and two yellow tiles (clearing the grey tile it finds at
// cell (2, 0) and keeping the grey one at (3, 1)); the frame is saved as a PNG. It also prints
// a blank 3 x 2 puzzle grid from TestTools.CreateGameMap.
//   tilepaint-sample_testscripts [out.png]   (default: sample_testscripts.png)
#include <iostream>
#include <string>

#include "engine/assets/AssetPackage.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/gfx/Grid.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "tools/testscripts/TestTilemapcolor.h"
#include "tools/testscripts/TestTools.h"
#include "tools/testscripts/Testshader.h"

using namespace engine;

namespace {

void placeCamera(Scene& scene) {
  Node* node = scene.createNode("Main Camera");
  node->setLocalPosition({0, 0, -10});
  auto* camera = node->addComponent<Camera>();
  camera->setOrthographicSize(3);
  camera->setBackgroundColor(Color(0.16f, 0.2f, 0.3f, 1));
}

// Three white squares in a row at the top, all drawn with one shared material.
void placeShaderTest(Scene& scene, const std::shared_ptr<Sprite>& white) {
  auto shared = Material::create(std::string(Material::kColorCShader), "shared");
  auto* test = scene.createNode("Testshader")->addComponent<hotfix::Testshader>();
  Handle<SpriteRenderer>* slots[] = {&test->sr1, &test->sr2, &test->sr3};
  for (int i = 0; i < 3; ++i) {
    Node* node = scene.createNode("sr" + std::to_string(i + 1));
    node->setLocalPosition({-1.5f + 1.5f * static_cast<float>(i), 1.2f, 0});
    auto* renderer = node->addComponent<SpriteRenderer>();
    renderer->setSprite(white);
    renderer->setMaterial(shared);
    *slots[i] = renderer;
  }
}

// A tilemap below them, with grey tiles at (2, 0) and (3, 1) before the test script starts.
void placeTilemapTest(Scene& scene, const std::shared_ptr<Sprite>& white) {
  Node* grid = scene.createNode("Grid");
  grid->addComponent<Grid>();
  grid->setLocalPosition({-2, -2.2f, 0});
  Node* node = scene.createNode("Tilemap", grid);
  auto* map = node->addComponent<Tilemap>();
  node->addComponent<TilemapRenderer>();
  auto grey = Tile::create(white, Color(0.6f, 0.6f, 0.6f, 1));
  map->setTile(2, 0, grey);
  map->setTile(3, 1, grey);
  node->addComponent<hotfix::TestTilemapcolor>()->sprite = white;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "sample_testscripts.png";
  AssetPackage package;
  package.startOffline();
  std::shared_ptr<Sprite> white = package.loadSprite("tileicon");
  if (!white) return 1;

  Scene scene;
  placeCamera(scene);
  placeShaderTest(scene, white);
  placeTilemapTest(scene, white);
  scene.runStarts();

  smap::SGameMap grid = hotfix::TestTools::CreateGameMap(3, 2);
  for (auto row = grid.tiles.rbegin(); row != grid.tiles.rend(); ++row) {
    for (const smap::SGameTile& tile : *row) {
      std::cout << "(" << tile.x << "," << tile.y << ")" << (tile.right ? "-" : "\n");
    }
  }
  std::cout.flush();
  if (!FrameRenderer::saveFrame(scene, 480, 480, out)) return 1;
  Log::info("sample_testscripts: saved " + out);
  return 0;
}
