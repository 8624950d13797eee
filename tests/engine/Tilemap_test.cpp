/*
 * Checks painting a tile map, converting between cells and world points, and turning a painted map
 * into pixels. Nodes come from a Scene and carry the components; a Grid on a parent node serves
 * the map on its child. The last test runs the whole path: tiles go into the Tilemap, the
 * TilemapRenderer on the same node draws them, a Camera renders into a texture, and the result is
 * read back and saved. Calls address a cell as (x, y), but cells() is keyed in the order (y, x).
 */
#include "engine/gfx/Tilemap.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Grid.h"
#include "engine/gfx/Png.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// At 8 pixels per unit the 8 x 8 picture is one unit wide, which fills one cell of an unscaled
// grid. It is white so that a tile's tint comes out as the tile's own colour.
std::shared_ptr<Sprite> tileIcon() {
  auto t = std::make_shared<Texture>(Bitmap(8, 8, {255, 255, 255, 255}), "tileicon");
  return Sprite::whole(t, 8);
}

}  // namespace

TEST(Tilemap, PaintsCopiesOfTilesAndKeepsBounds) {
  Scene scene;
  auto* map = scene.createNode("Tilemapcomplete")->addComponent<Tilemap>();
  EXPECT_EQ(map->cellBounds(), (CellBounds{})) << "nothing painted";
  auto red = Tile::create(tileIcon(), Color(1, 0, 0, 1));
  map->setTile(2, 3, red);
  map->setTile(-1, 0, red);
  red->setColor(Color(0, 1, 0, 1));  // later paintings only
  map->setTile(4, 1, red);
  EXPECT_TRUE(map->hasTile(2, 3));
  EXPECT_FALSE(map->hasTile(3, 2)) << "x and y are not swapped";
  // The cell still returns the shared tile, even though it keeps the colour the tile had when
  // painted.
  EXPECT_EQ(map->getTile(2, 3), red);
  EXPECT_EQ(map->cells().at({3, 2}).color, Color(1, 0, 0, 1));
  EXPECT_EQ(map->cells().at({1, 4}).color, Color(0, 1, 0, 1));
  // Painted cells are (2, 3), (-1, 0) and (4, 1): x runs from -1 to 4, so 6 wide, and y from 0 to
  // 3, so 4 high.
  EXPECT_EQ(map->cellBounds(), (CellBounds{-1, 0, 6, 4}));

  map->clearTile(-1, 0);
  EXPECT_FALSE(map->hasTile(-1, 0));
  // The bounds shrink after clearing: (2, 3) and (4, 1) remain, giving x 2 to 4 and y 1 to 3.
  EXPECT_EQ(map->cellBounds(), (CellBounds{2, 1, 3, 3}));
  map->clearAllTiles();
  EXPECT_EQ(map->tileCount(), 0u);
}

TEST(Grid, CellCentresAndPointsToCells) {
  Scene scene;
  Node* gridNode = scene.createNode("grid");
  gridNode->setLocalPosition({-5, -2.5f, 0});
  gridNode->setLocalScale({0.5f, 0.5f, 1});
  auto* grid = gridNode->addComponent<Grid>();
  EXPECT_EQ(grid->cellCenterLocal(3, 4), Vec3(3.5f, 4.5f, 0));
  // Half a cell at scale 0.5 is 0.25, added to the node's position (-5, -2.5).
  EXPECT_EQ(grid->cellCenterWorld(0, 0), Vec3(-4.75f, -2.25f, 0));
  // The second case needs rounding down: (-5.1 + 5) / 0.5 is -0.2, which belongs to cell -1, while
  // truncation would give 0.
  struct Case {
    Vec3 world;
    int x, y;
  } cases[] = {{{-4.9f, -2.4f, 0}, 0, 0}, {{-5.1f, -2.4f, 0}, -1, 0}, {{-3.9f, -1.4f, 0}, 2, 2}};
  for (const auto& c : cases) {
    // Starting from 99 makes a call that leaves its outputs unwritten fail.
    int x = 99, y = 99;
    grid->worldToCell(c.world, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
  Node* child = scene.createNode("Tilemapcomplete", gridNode);
  EXPECT_EQ(Grid::of(child), grid);
  EXPECT_EQ(Grid::of(gridNode->parent()), nullptr);
}

// A 21 x 21 picture painted one cell per palette colour, seen by a camera that fits it exactly,
// gives a 21 x 21 capture whose pixel (x, y) is cell (x, y).
TEST(TilemapRenderer, CapturesOnePixelPerCell) {
  Scene scene;
  Node* gridNode = scene.createNode("grid");
  gridNode->addComponent<Grid>();
  Node* mapNode = scene.createNode("Tilemapcomplete", gridNode);
  auto* map = mapNode->addComponent<Tilemap>();
  auto* renderer = mapNode->addComponent<TilemapRenderer>();
  renderer->setMaterial(Material::create());
  std::vector<std::shared_ptr<Tile>> palette;
  for (int i = 0; i < 4; ++i) {
    // The two bits of i switch red and green, which gives four distinct colours.
    palette.push_back(Tile::create(tileIcon(), Color(i & 1 ? 1.0f : 0.0f, i & 2 ? 1.0f : 0.0f, 0.5f, 1)));
  }
  // One step in x moves the palette index by 1 and one step in y by 2, so a shifted picture or
  // swapped axes would not match.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) map->setTile(x, y, palette[static_cast<std::size_t>((x + 2 * y) % 4)]);

  const CellBounds b = map->cellBounds();
  ASSERT_EQ(b, (CellBounds{0, 0, 21, 21}));
  Node* camNode = scene.createNode("capture camera");
  camNode->setLocalPosition({b.w * 0.5f, b.h * 0.5f, -10});
  auto* cam = camNode->addComponent<Camera>();
  // The orthographic size is half the visible height: 10.5 shows 21 units, one per pixel of the
  // target.
  cam->setOrthographicSize(b.h * 0.5f);
  cam->setBackgroundColor(Color::clear());
  auto target = RenderTexture::create(b.w, b.h);
  cam->setTargetTexture(target);
  cam->render();
  cam->setTargetTexture(nullptr);

  const auto px = target->toTexture()->getPixels();
  ASSERT_EQ(px.size(), 21u * 21u);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      const Color want = palette[static_cast<std::size_t>((x + 2 * y) % 4)]->color();
      const Color got = px[static_cast<std::size_t>(y * 21 + x)];
      // The tolerance must exceed one byte step, about 0.004, because 0.5 has no exact byte value.
      ASSERT_NEAR(got.r, want.r, 0.01) << x << "," << y;
      ASSERT_NEAR(got.g, want.g, 0.01) << x << "," << y;
      ASSERT_NEAR(got.b, want.b, 0.01) << x << "," << y;
    }
  const std::string file = (std::filesystem::path(::testing::TempDir()) / "screenshot.png").string();
  ASSERT_TRUE(Png::saveRgb(target->readPixels(), file));
  auto back = Png::load(file);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width(), 21);
  EXPECT_EQ(back->height(), 21);
}
