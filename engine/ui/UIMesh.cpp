/*
 * Converts a mesh from pivot-based design units to screen pixels, bakes the tint into its vertex
 * colours, filters its triangles and submits the rest in one draw call.
 */
#include "engine/ui/UIMesh.h"

#include "engine/gfx/Renderer2D.h"

namespace engine {

void UIMesh::draw(Renderer2D& renderer, const Texture* texture, const ScreenRect& dest, Vec2 size, Vec2 pivot,
                  const DrawOptions& options) const {
  if (size.x <= 0 || size.y <= 0) return;
  const float sx = dest.w / size.x, sy = dest.h / size.y;
  // The pivot in screen pixels; local y runs up, screen y down.
  const float px = dest.x + pivot.x * dest.w, py = dest.y + (1 - pivot.y) * dest.h;
  std::vector<Vertex2D> screen;
  screen.reserve(vertices_.size());
  for (const UIVertex& v : vertices_) {
    Color c = v.color.toColor();
    c = {c.r * options.tint.r, c.g * options.tint.g, c.b * options.tint.b, c.a * options.tint.a};
    // Both y and v are flipped, since the mesh counts them upwards and the screen and texture
    // downwards.
    screen.push_back({{px + v.position.x * sx, py - v.position.y * sy}, c, {v.uv.x, 1 - v.uv.y}});
  }
  std::vector<int> valid;
  valid.reserve(indices_.size());
  const int n = static_cast<int>(vertices_.size());
  // The bound i + 2 leaves out an incomplete triple at the end.
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const int a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    valid.insert(valid.end(), {a, b, c});
  }
  if (valid.empty()) return;
  DrawOptions plain = options;
  // The tint is already multiplied into the vertices, so white goes on in its place to keep it
  // from counting twice.
  plain.tint = Color::white();
  renderer.drawTriangles(texture, screen, valid, plain);
}

}  // namespace engine
