/*
 * Draws the node's Tilemap along one of two paths. drawPlaced asks cellPicture for a texture of
 * one texel per cell: if it gets one, a single drawTexture covers the rectangle from placedBounds,
 * otherwise each cell's sprite is drawn in turn. The texture and the verdict are kept in mutable
 * members, because drawing is const, and are tied to the map's revision.
 */
#include "engine/gfx/TilemapRenderer.h"

#include <optional>

#include "engine/gfx/Tilemap.h"
#include "engine/scene/Node.h"

namespace engine {

const Texture* TilemapRenderer::cellPicture(const Tilemap& map) const {
  // A refusal is remembered too: with a matching revision and pictureUniform_ false, the scan is
  // skipped until the map changes.
  if (picture_ && pictureRevision_ == map.revision()) return pictureUniform_ ? picture_.get() : nullptr;
  pictureRevision_ = map.revision();
  pictureUniform_ = false;
  const CellBounds b = map.cellBounds();
  Bitmap texels(b.w, b.h);
  const Color mapTint = map.color();
  for (const auto& [key, c] : map.cells()) {
    const std::optional<Rgba8> one =
        c.sprite && c.sprite->texture() ? c.sprite->texture()->uniformColour(c.sprite->rect()) : std::nullopt;
    if (!one) {
      // This placeholder is never drawn. It makes picture_ non-null, which the test at the top
      // needs before it accepts the remembered refusal.
      picture_ = std::make_shared<Texture>(1, 1);
      return nullptr;
    }
    const Color tint{c.color.r * mapTint.r, c.color.g * mapTint.g, c.color.b * mapTint.b, c.color.a * mapTint.a};
    // The backend's modulation of a texel by a tint, in bytes.
    const auto mod = [](std::uint8_t texel, float t) { return static_cast<std::uint8_t>(texel * unitToByte(t) / 255u); };
    // Cell rows count upwards and bitmap rows downwards. With b.y = -1 and b.h = 3, cell row 1
    // lands in bitmap row 0 and cell row -1 in row 2.
    texels.set(key.second - b.x, b.y + b.h - 1 - key.first,
               {mod(one->r, tint.r), mod(one->g, tint.g), mod(one->b, tint.b), mod(one->a, tint.a)});
  }
  // While the bounds keep their size the same Texture stays, with its id and filter, and only its
  // pixels are swapped.
  if (!picture_ || picture_->width() != b.w || picture_->height() != b.h) {
    picture_ = std::make_shared<Texture>(std::move(texels), "tilemap cells");
    picture_->setFilter(FilterMode::Nearest);
  } else {
    picture_->replace(std::move(texels));
  }
  pictureUniform_ = true;
  return picture_.get();
}

void TilemapRenderer::drawPlaced(const WorldView& view, const Affine& world, Renderer2D& out) const {
  const Tilemap* map = node() ? node()->getComponent<Tilemap>() : nullptr;
  if (!map || map->cells().empty()) return;
  const Vec2 cell = map->cellSize();
  const Vec2 size{cell.x * world.scale.x, cell.y * world.scale.y};
  if (size.x == 0 || size.y == 0) return;
  if (const Texture* picture = cellPicture(*map)) {
    Vec2 lowerLeft, extent;
    if (!placedBounds(world, lowerLeft, extent) || !view.overlaps(lowerLeft, extent)) return;
    out.drawTexture(*picture, {0, 0, picture->width(), picture->height()}, view.worldRectToScreenSnapped(lowerLeft, extent),
                    lookOf(material().get(), Color::white()));
    return;
  }
  const Color mapTint = map->color();
  for (const auto& [key, c] : map->cells()) {
    // A cell without a sprite or texture draws nothing, but it also made cellPicture refuse, so
    // the other cells are drawn here one by one.
    if (!c.sprite || !c.sprite->texture()) continue;
    const Vec3 corner = world.apply({static_cast<float>(key.second) * cell.x, static_cast<float>(key.first) * cell.y, 0});
    const Vec2 lowerLeft{corner.x, corner.y};
    if (!view.overlaps(lowerLeft, size)) continue;
    const Color tint{c.color.r * mapTint.r, c.color.g * mapTint.g, c.color.b * mapTint.b, c.color.a * mapTint.a};
    out.drawSprite(*c.sprite, view.worldRectToScreenSnapped(lowerLeft, size), lookOf(material().get(), tint));
  }
}

bool TilemapRenderer::placedBounds(const Affine& place, Vec2& lowerLeft, Vec2& size) const {
  const Tilemap* map = node() ? node()->getComponent<Tilemap>() : nullptr;
  if (!map || map->cells().empty()) return false;
  const CellBounds b = map->cellBounds();
  const Vec2 cell = map->cellSize();
  const Vec3 a = place.apply({static_cast<float>(b.x) * cell.x, static_cast<float>(b.y) * cell.y, 0});
  const Vec3 c = place.apply({static_cast<float>(b.x + b.w) * cell.x, static_cast<float>(b.y + b.h) * cell.y, 0});
  // A negative scale swaps the mapped corners, so they are sorted: x corners 0 and -8 give a left
  // edge of -8 and a width of 8.
  lowerLeft = {std::min(a.x, c.x), std::min(a.y, c.y)};
  size = {std::max(a.x, c.x) - lowerLeft.x, std::max(a.y, c.y) - lowerLeft.y};
  return size.x != 0 && size.y != 0;
}

void TilemapRenderer::writeLookKey(DrawKey& key) const {
  const Tilemap* map = node() ? node()->getComponent<Tilemap>() : nullptr;
  key.add(map ? map->revision() : 0);
  // Added separately because the cell size comes from the governing Grid, not from the state that
  // the revision tracks.
  key.add(map ? map->cellSize() : Vec2{});
  key.add(lookOf(material().get(), Color::white()));
}

}  // namespace engine
