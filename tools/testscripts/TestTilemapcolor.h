#pragma once
// TestTilemapcolor: at start, paints tinted tiles on the tilemap of its own node: a tile at
// cell (2, 0) is logged as "aaa" and cleared; cells (0, 0) and (0, 1) get a blue tile, cells
// (1, 0) and (1, 1) a yellow one, both with `sprite`; then the tilemap's cell bounds are
// logged. A node without a tilemap is logged and left alone. `tilenode` is not read, and
// ChangeTileColor does nothing.
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Tile.h"
#include "engine/gfx/Tilemap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace hotfix {

class TestTilemapcolor : public engine::ComponentOf<TestTilemapcolor> {
 public:
  static constexpr std::string_view TypeName = "TestTilemapcolor";
  static inline const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};

  std::shared_ptr<engine::Sprite> sprite;
  engine::Handle<engine::Tilemap> tilemap;
  std::shared_ptr<engine::Tile> tilenode;

  void ChangeTileColor(engine::Tilemap* map, engine::Tile* tile, engine::Color color) {}

  // "Position: (x, y, 0), Size: (w, h, 1)".
  static std::string boundsText(const engine::CellBounds& bounds);

 protected:
  void start() override;
  void update(float) override {}
};

}  // namespace hotfix
