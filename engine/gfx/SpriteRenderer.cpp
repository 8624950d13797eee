#include "engine/gfx/SpriteRenderer.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Vec2 SpriteRenderer::size() const {
  if (drawMode_ == SpriteDrawMode::Sliced) return size_;
  return sprite_ ? sprite_->sizeInUnits() : Vec2{};
}

void SpriteRenderer::setSize(Vec2 size) {
  SceneChanges::assign(size_, size);
  SceneChanges::assign(drawMode_, SpriteDrawMode::Sliced);
}

void SpriteRenderer::worldRect(Vec2& lowerLeft, Vec2& size) const {
  placedRect(node() ? node()->worldTransform() : Affine{}, lowerLeft, size);
}

void SpriteRenderer::placedRect(const Affine& world, Vec2& lowerLeft, Vec2& size) const {
  const Vec2 local = this->size();
  size = {local.x * world.scale.x, local.y * world.scale.y};
  const Vec2 pivot = sprite_ ? sprite_->pivot() : Vec2{0.5f, 0.5f};
  lowerLeft = {world.offset.x - pivot.x * size.x, world.offset.y - pivot.y * size.y};
}

bool SpriteRenderer::placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const {
  if (!sprite_ || !sprite_->texture() || sprite_->isBlank()) return false;
  placedRect(place, lowerLeft, size);
  return size.x != 0 && size.y != 0;
}

void SpriteRenderer::writeLookKey(DrawKey& key) const {
  key.add(sprite_.get());
  if (sprite_ && sprite_->texture()) {
    const PixelRect& r = sprite_->rect();
    const SpriteBorder& b = sprite_->border();
    for (int v : {r.x, r.y, r.w, r.h, b.left, b.bottom, b.right, b.top}) key.add(static_cast<std::uint64_t>(v));
    key.add(sprite_->pivot());
    key.add(sprite_->pixelsPerUnit());
    key.add(sprite_->texture()->id());
    key.add(sprite_->texture()->version());
    key.add(static_cast<std::uint64_t>(sprite_->texture()->filter()));
  }
  key.add(lookOf(material().get(), color_));
  key.add(static_cast<std::uint64_t>(drawMode_));
  key.add(size_);
}

void SpriteRenderer::drawPlaced(const WorldView& view, const Affine& world, Renderer2D& out) const {
  Vec2 lowerLeft, size;
  if (!placedBounds(world, lowerLeft, size) || !view.overlaps(lowerLeft, size)) return;
  // Edges on whole pixels, as tilemap cells have them: sprites that touch in the world share their
  // edge on screen instead of leaving a one-pixel seam where the backdrop shows through.
  const ScreenRect dest = view.worldRectToScreenSnapped(lowerLeft, size);
  const DrawOptions look = lookOf(material().get(), color_);
  if (drawMode_ == SpriteDrawMode::Sliced && sprite_->border().any()) {
    // Borders keep their natural world size, scaled by the node like everything else.
    const float unitScale = std::fabs(world.scale.y) != 0 ? std::fabs(world.scale.y) : std::fabs(world.scale.x);
    const float borderScale = view.pixelsPerUnit() * unitScale / sprite_->pixelsPerUnit();
    ScreenRect d = dest;  // nine-slice draws upright; mirroring does not apply to it
    if (d.w < 0) {
      d.x += d.w;
      d.w = -d.w;
    }
    if (d.h < 0) {
      d.y += d.h;
      d.h = -d.h;
    }
    out.drawSpriteSliced(*sprite_, d, borderScale, look);
    return;
  }
  out.drawSprite(*sprite_, dest, look);
}

}  // namespace engine
