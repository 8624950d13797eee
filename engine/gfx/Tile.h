#pragma once
// A tile asset for tilemaps: a sprite and a colour, made at run time and shared by pointer.
// A tilemap copies the sprite and colour when a cell is painted, so changing a tile later
// affects only cells painted after the change.
#include <memory>

#include "engine/gfx/Sprite.h"

namespace engine {

class Tile {
 public:
  Tile() = default;
  Tile(std::shared_ptr<Sprite> sprite, Color color) : sprite_(std::move(sprite)), color_(color) {}
  static std::shared_ptr<Tile> create(std::shared_ptr<Sprite> sprite, Color color = Color::white()) {
    return std::make_shared<Tile>(std::move(sprite), color);
  }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
};

}  // namespace engine
