#pragma once
// An ordered list of sprites cut from one texture. The order is the sheet's own (as its file
// lists them) and is kept; find() returns the first sprite of a name, as several may share one.
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace engine {

// One entry of a sheet description: a name and its pixel rectangle (from the top-left).
struct SheetEntry {
  std::string name;
  PixelRect rect;
  Vec2 pivot{0.5f, 0.5f};
  SpriteBorder border{};
};

class SpriteSheet {
 public:
  SpriteSheet(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit,
              const std::vector<SheetEntry>& entries);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
  std::size_t size() const { return sprites_.size(); }

  // First sprite named exactly `spriteName`, or null.
  std::shared_ptr<Sprite> find(const std::string& spriteName) const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
