#pragma once
// UIMesh: a graphic's own triangle list, for UI graphics that draw a shape of their own instead
// of their sprite's quad. Positions are in the rectangle's local design units, measured from its
// pivot, y up; colours are 8-bit RGBA; uv (u to the right, v up) is in 0..1 of the texture.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/gfx/GfxTypes.h"
#include "engine/util/Math.h"

namespace engine {

class Renderer2D;
class Texture;

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

struct UIVertex {
  Vec3 position;
  Color32 color;
  Vec2 uv;
  bool operator==(const UIVertex&) const = default;
};

class UIMesh {
 public:
  void clear() {
    vertices_.clear();
    indices_.clear();
  }
  void addVert(const UIVertex& v) { vertices_.push_back(v); }
  void addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

  const std::vector<UIVertex>& vertices() const { return vertices_; }
  // Three vertex indices per triangle.
  const std::vector<int>& indices() const { return indices_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

  // Draws the mesh for a rectangle of `size` design units with `pivot` (0..1) that lands on
  // `dest` on screen, tinted by `tint`. A texture of null draws vertex colours only. Triangles
  // naming a vertex that does not exist are skipped.
  void draw(Renderer2D& renderer, const Texture* texture, const ScreenRect& dest, Vec2 size, Vec2 pivot,
            const DrawOptions& options) const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
