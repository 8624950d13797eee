#pragma once
// Draws one sprite in the world at its node: the node's world position is the sprite's pivot,
// the node's world scale scales it (a negative scale mirrors it). In Simple mode the sprite keeps
// its natural size (pixels / pixels per unit); in Sliced mode it takes `size` in world units,
// with its nine-slice borders kept at their natural size (a sprite without borders simply
// stretches). The tint (RGBA 0..1) multiplies the sprite and the material's colour.
#include <memory>
#include <string_view>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/WorldDrawable.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public ComponentOf<SpriteRenderer, WorldDrawable> {
 public:
  static constexpr std::string_view TypeName = "SpriteRenderer";

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { SceneChanges::assign(sprite_, std::move(sprite)); }

  Color color() const { return color_; }
  void setColor(Color c) { SceneChanges::assign(color_, c); }

  SpriteDrawMode drawMode() const { return drawMode_; }
  void setDrawMode(SpriteDrawMode mode) { SceneChanges::assign(drawMode_, mode); }

  // Size in world units before the node's scale. Simple mode reports the sprite's natural size
  // (zero without a sprite); setting a size switches to Sliced, since only it can be resized.
  Vec2 size() const;
  void setSize(Vec2 size);

  // The drawn rectangle in world space: lower-left corner and size (scale included).
  void worldRect(Vec2& lowerLeft, Vec2& size) const;

  // The same in the space `place` maps this node's space into.
  void placedRect(const Affine& place, Vec2& lowerLeft, Vec2& size) const;

  void drawPlaced(const WorldView& view, const Affine& place, Renderer2D& out) const override;
  bool placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const override;
  void writeLookKey(DrawKey& key) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vec2 size_{1, 1};
};

}  // namespace engine
