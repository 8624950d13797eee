/*
 * Cuts one texture into sprites, one per entry in entry order, all sharing that texture, and finds
 * them by a linear scan on the name.
 */
#include "engine/gfx/SpriteSheet.h"

namespace engine {

SpriteSheet::SpriteSheet(std::string name, std::shared_ptr<Texture> texture, float pixelsPerUnit,
                         const std::vector<SheetEntry>& entries)
    : name_(std::move(name)), texture_(std::move(texture)) {
  sprites_.reserve(entries.size());
  for (const auto& e : entries) {
    // Passes the member texture_, as the parameter was moved from above.
    sprites_.push_back(std::make_shared<Sprite>(e.name, texture_, e.rect, e.pivot, pixelsPerUnit, e.border));
  }
}

std::shared_ptr<Sprite> SpriteSheet::find(const std::string& spriteName) const {
  for (const auto& s : sprites_) {
    if (s->name() == spriteName) return s;
  }
  return nullptr;
}

}  // namespace engine
