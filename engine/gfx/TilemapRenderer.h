#pragma once
// Draws the Tilemap on its own node through the world camera, with the drawable's material and
// sorting order. All cells of one map are drawn together, at the node's depth.
#include <string_view>

#include "engine/gfx/WorldDrawable.h"

namespace engine {

class TilemapRenderer : public ComponentOf<TilemapRenderer, WorldDrawable> {
 public:
  static constexpr std::string_view TypeName = "TilemapRenderer";

  void drawPlaced(const WorldView& view, const Affine& place, Renderer2D& out) const override;
  bool placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const override;
  void writeLookKey(DrawKey& key) const override;
};

}  // namespace engine
