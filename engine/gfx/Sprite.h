#pragma once
// A named area of a texture that can be drawn: the pixel rectangle inside the texture (origin at
// the texture's top-left, y down, as sheet files give it), the pivot (0..1 of the sprite's size,
// measured from its bottom-left corner; (0.5, 0.5) is the centre), how many texture pixels make
// one world unit, and optional nine-slice borders in pixels. Sprites are immutable and shared by
// std::shared_ptr; names are compared exactly.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Texture.h"

namespace engine {

// Nine-slice borders in texture pixels; all zero means the sprite does not slice.
struct SpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
  constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect, Vec2 pivot = {0.5f, 0.5f},
         float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {});

  // The whole texture as one sprite, named after the texture unless a name is given.
  static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture> texture, float pixelsPerUnit = kDefaultPixelsPerUnit,
                                       std::string name = {});

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const PixelRect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& border() const { return border_; }

  // Natural size in world units: rect size / pixels per unit.
  Vec2 sizeInUnits() const;

  // True when every pixel of the rectangle is fully transparent, so drawing it shows nothing
  // (renderers skip it). Found once per version of the texture's pixels.
  bool isBlank() const;

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  PixelRect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
  SpriteBorder border_;
  mutable bool blankKnown_ = false;
  mutable bool blank_ = false;
  mutable std::uint64_t blankVersion_ = 0;
};

}  // namespace engine
