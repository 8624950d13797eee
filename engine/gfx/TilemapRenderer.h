#pragma once
// Draws the Tilemap on its own node through the world camera, with the drawable's material and
// sorting order. All cells of one map are drawn together, at the node's depth.
#include <string_view>

#include "engine/gfx/WorldDrawable.h"

namespace engine {

class TilemapRenderer : public ComponentOf<TilemapRenderer, WorldDrawable> {
 public:
  static constexpr std::string_view TypeName = "TilemapRenderer";

  void drawWorld(const WorldView& view, Renderer2D& out) const override;
};

}  // namespace engine
