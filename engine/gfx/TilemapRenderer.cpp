/*
 * Turns each painted cell into a world rectangle and passes those in view to the renderer, tinted
 * by the cell's colour times the map's.
 */
#include "engine/gfx/TilemapRenderer.h"

#include "engine/gfx/Tilemap.h"
#include "engine/scene/Node.h"

namespace engine {

void TilemapRenderer::drawWorld(const WorldView& view, Renderer2D& out) const {
  const Tilemap* map = node() ? node()->getComponent<Tilemap>() : nullptr;
  if (!map || map->cells().empty()) return;
  const Affine world = node()->worldTransform();
  const Vec2 cell = map->cellSize();
  const Vec2 size{cell.x * world.scale.x, cell.y * world.scale.y};
  if (size.x == 0 || size.y == 0) return;
  const Color mapTint = map->color();
  for (const auto& [key, c] : map->cells()) {
    if (!c.sprite || !c.sprite->texture()) continue;
    // Keys are (y, x), so second is the column: key (2, 3) with cells of 0.5 starts at (1.5, 1) in
    // local space.
    const Vec3 corner = world.apply({static_cast<float>(key.second) * cell.x, static_cast<float>(key.first) * cell.y, 0});
    const Vec2 lowerLeft{corner.x, corner.y};
    if (!view.overlaps(lowerLeft, size)) continue;
    const Color tint{c.color.r * mapTint.r, c.color.g * mapTint.g, c.color.b * mapTint.b, c.color.a * mapTint.a};
    out.drawSprite(*c.sprite, view.worldRectToScreenSnapped(lowerLeft, size), lookOf(material().get(), tint));
  }
}

}  // namespace engine
