#pragma once
// Draws the Tilemap on its own node through the world camera, with the drawable's material and
// sorting order. All cells of one map are drawn together, at the node's depth.
//
// A map whose cells all show a sprite of one colour (a tinted white square, as a painted
// picture has) is drawn as one picture of one texel per cell, stretched over the map without
// smoothing: one copy instead of one per cell. The picture is made again when the map changes.
// Other maps draw each cell's sprite over the cell.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/gfx/Texture.h"
#include "engine/gfx/WorldDrawable.h"

namespace engine {

class Tilemap;

class TilemapRenderer : public ComponentOf<TilemapRenderer, WorldDrawable> {
 public:
  static constexpr std::string_view TypeName = "TilemapRenderer";

  void drawPlaced(const WorldView& view, const Affine& place, Renderer2D& out) const override;
  bool placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const override;
  void writeLookKey(DrawKey& key) const override;

 private:
  // The map as one texel per cell of its painted bounds (top row first), or null when a cell's
  // sprite is not of one colour. Kept while the map's revision stays the same.
  const Texture* cellPicture(const engine::Tilemap& map) const;

  mutable std::shared_ptr<Texture> picture_;
  mutable std::uint64_t pictureRevision_ = 0;
  mutable bool pictureUniform_ = false;
};

}  // namespace engine
