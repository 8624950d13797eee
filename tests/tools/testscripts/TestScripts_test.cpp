// The blank grid builder and the two test components.
#include <gtest/gtest.h>

#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "tools/testscripts/TestTilemapcolor.h"
#include "tools/testscripts/TestTools.h"
#include "tools/testscripts/Testshader.h"

namespace {

using engine::Color;

TEST(TestTools, CreateGameMapBuildsABlankLinkedGrid) {
  struct Case {
    int w, h;
    std::size_t rows, columns;
  };
  // The grid is row-major, so 3 x 2 means two rows of three tiles. A negative or zero width still
  // yields h empty rows, while a negative or zero height yields no rows. The map's own w and h are
  // expected to keep the requested numbers, even -2.
  const Case cases[] = {{3, 2, 2, 3}, {1, 1, 1, 1}, {0, 3, 3, 0}, {-2, 2, 2, 0}, {4, 0, 0, 0}, {2, -1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    smap::SGameMap map = hotfix::TestTools::CreateGameMap(c.w, c.h);
    EXPECT_EQ(map.id, 0);
    EXPECT_EQ(map.x, 0);
    EXPECT_EQ(map.y, 0);
    EXPECT_EQ(map.w, c.w);
    EXPECT_EQ(map.h, c.h);
    EXPECT_TRUE(map.groups.empty());
    // ASSERT and not EXPECT, because the neighbour checks below index by c.rows and c.columns and
    // would run past the end of a grid of the wrong size.
    ASSERT_EQ(map.tiles.size(), c.rows);
    for (std::size_t i = 0; i < map.tiles.size(); ++i) {
      ASSERT_EQ(map.tiles[i].size(), c.columns);
      for (std::size_t j = 0; j < map.tiles[i].size(); ++j) {
        const smap::SGameTile& t = map.tiles[i][j];
        EXPECT_EQ(t.x, static_cast<int>(j));
        EXPECT_EQ(t.y, static_cast<int>(i));
        EXPECT_EQ(t.color, 0);
        // Links are compared with addresses inside the returned map, so they must still point at
        // its own tiles after the return.
        EXPECT_EQ(t.left, j > 0 ? &map.tiles[i][j - 1] : nullptr);
        EXPECT_EQ(t.right, j + 1 < c.columns ? &map.tiles[i][j + 1] : nullptr);
        // Row 0 is the bottom row: for 3 x 2, the tile at x 1, y 0 has no bottom, and its top is
        // tiles[1][1].
        EXPECT_EQ(t.bottom, i > 0 ? &map.tiles[i - 1][j] : nullptr);
        EXPECT_EQ(t.top, i + 1 < c.rows ? &map.tiles[i + 1][j] : nullptr);
      }
    }
  }
}

TEST(Testshader, GivesEachRendererItsOwnMaterialColouredThroughTheProperty) {
  engine::Scene scene;
  auto shared = engine::Material::create(std::string(engine::Material::kColorCShader), "shared");
  auto* test = scene.createNode("test")->addComponent<hotfix::Testshader>();
  // Leaving sr3 empty also makes the start code cope with an unset renderer.
  engine::Handle<engine::SpriteRenderer>* slots[] = {&test->sr1, &test->sr2};  // sr3 left unset
  for (auto* slot : slots) {
    auto* renderer = scene.createNode("sr")->addComponent<engine::SpriteRenderer>();
    renderer->setMaterial(shared);
    *slot = renderer;
  }
  // The slots must be filled before this call, since the colouring under test happens when the
  // starts run.
  scene.runStarts();

  EXPECT_EQ(test->sr1->material()->getColor("_C"), Color(0, 0, 1, 1));
  EXPECT_EQ(test->sr2->material()->getColor("_C"), Color(1, 0, 0, 1));
  EXPECT_EQ(test->sr1->material()->shaderName(), "Sprites/ColorC");
  // Both renderers were given the same material, so different pointers here show that each one got
  // its own instance.
  EXPECT_NE(test->sr1->material(), test->sr2->material());
  EXPECT_FALSE(shared->hasColor("_C")) << "the shared material is left alone";
  EXPECT_EQ(test->sr1->material()->look(Color::white()).tint, Color(0, 0, 1, 1));
}

TEST(TestTilemapcolor, PaintsFourTintedTilesAndLogsTheBounds) {
  struct Case {
    const char* name;
    bool tileAtTwoZero;
    std::vector<std::string> log;
  };
  // The expected size is 2 x 2 in both cases, so a tile that began at (2, 0) must not widen the
  // logged bounds; it only adds the "aaa" line before them.
  const Case cases[] = {
      {"a tile at (2, 0)", true, {"aaa", "Position: (0, 0, 0), Size: (2, 2, 1)"}},
      {"no tile at (2, 0)", false, {"Position: (0, 0, 0), Size: (2, 2, 1)"}},
  };
  auto sprite = engine::Sprite::whole(std::make_shared<engine::Texture>(4, 4, "white"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Scene scene;
    engine::Node* node = scene.createNode("map");
    auto* map = node->addComponent<engine::Tilemap>();
    if (c.tileAtTwoZero) map->setTile(2, 0, engine::Tile::create(sprite));
    auto* test = node->addComponent<hotfix::TestTilemapcolor>();
    test->sprite = sprite;
    engine::LogCapture log;
    scene.runStarts();

    EXPECT_EQ(log.texts(), c.log);
    EXPECT_EQ(test->tilemap.get(), map);
    EXPECT_FALSE(map->hasTile(2, 0));
    // Four tiles are the 2 x 2 block alone; the one placed at (2, 0) must be gone. Column 0 is
    // blue and column 1 is kYellow.
    EXPECT_EQ(map->tileCount(), 4u);
    for (auto [x, y, color] : {std::tuple{0, 0, Color(0, 0, 1, 1)}, std::tuple{0, 1, Color(0, 0, 1, 1)},
                               std::tuple{1, 0, hotfix::TestTilemapcolor::kYellow},
                               std::tuple{1, 1, hotfix::TestTilemapcolor::kYellow}}) {
      ASSERT_TRUE(map->getTile(x, y));
      EXPECT_EQ(map->getTile(x, y)->color(), color);
      EXPECT_EQ(map->getTile(x, y)->sprite(), sprite);
    }
  }
}

TEST(TestTilemapcolor, ANodeWithoutTilemapIsReported) {
  engine::Scene scene;
  scene.createNode("bare")->addComponent<hotfix::TestTilemapcolor>();
  engine::LogCapture log;
  scene.runStarts();
  // The lines below read entry 0, so the test must stop here if nothing was logged.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(log.lines()[0].text.find("bare"), std::string::npos);
}

}  // namespace
