/*
 * Builds sprites whose rectangle is clipped to the texture's size at construction, then derives
 * size and blankness from it. The blank scan stores its answer with the texture's version, so
 * pixels are scanned again only once that version changes. A null texture is accepted and counts
 * as blank.
 */
#include "engine/gfx/Sprite.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// Keeps the rectangle inside the texture so that no draw can read outside it.
PixelRect clampToTexture(const std::string& name, const Texture* texture, PixelRect r) {
  if (!texture) return r;
  PixelRect c;
  c.x = std::clamp(r.x, 0, texture->width());
  c.y = std::clamp(r.y, 0, texture->height());
  // The right edge is clamped, not the width: x = -10, w = 50 on a texture 100 wide gives x = 0, w
  // = 40.
  c.w = std::clamp(r.x + r.w, c.x, texture->width()) - c.x;
  c.h = std::clamp(r.y + r.h, c.y, texture->height()) - c.y;
  if (!(c == r)) {
    Log::error("sprite " + name + ": rectangle " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
               std::to_string(r.w) + "x" + std::to_string(r.h) + " lies outside its " + std::to_string(texture->width()) +
               "x" + std::to_string(texture->height()) + " texture; clipped");
  }
  return c;
}

}  // namespace

// The clamp reads name_ and texture_ because the parameters are already moved from; both must stay
// declared before rect_. A scale of zero or less becomes the default, so sizeInUnits() never
// divides by zero.
Sprite::Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : name_(std::move(name)),
      texture_(std::move(texture)),
      rect_(clampToTexture(name_, texture_.get(), rect)),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture> texture, float pixelsPerUnit, std::string name) {
  PixelRect rect{0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0};
  if (name.empty() && texture) name = texture->name();
  return std::make_shared<Sprite>(std::move(name), std::move(texture), rect, Vec2{0.5f, 0.5f}, pixelsPerUnit);
}

Vec2 Sprite::sizeInUnits() const {
  return {static_cast<float>(rect_.w) / pixelsPerUnit_, static_cast<float>(rect_.h) / pixelsPerUnit_};
}

bool Sprite::isBlank() const {
  if (!texture_) return true;
  if (blankKnown_ && blankVersion_ == texture_->version()) return blank_;
  const Bitmap& pixels = texture_->bitmap();
  blank_ = true;
  // Bounds are tested per pixel because Texture::replace() can shrink the bitmap after the
  // rectangle was clipped.
  for (int row = rect_.y; blank_ && row < rect_.y + rect_.h; ++row)
    for (int x = rect_.x; x < rect_.x + rect_.w; ++x)
      if (x >= 0 && row >= 0 && x < pixels.width() && row < pixels.height() && pixels.at(x, row).a != 0) {
        blank_ = false;
        break;
      }
  blankKnown_ = true;
  blankVersion_ = texture_->version();
  return blank_;
}

}  // namespace engine
