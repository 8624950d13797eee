#pragma once
// One frame's draws onto the output, as the backend was asked to make them: clears, fills,
// texture copies and triangle lists, each with its clip and the look it was drawn with. Two
// frames' lists tell which pixels can differ between the two pictures (changedArea): every op
// that is not the same in both, old and new, marks the pixels it reaches (when ops were added
// or taken away, every op between the first and the last difference does). Outside that area
// each pixel is made by the same ops in the same order, so it is the same pixel.
//
// An op names its picture by what it shows, not by the backend texture: an engine texture's id
// and pixel version (and whether its grey twin is drawn), or a drawing target's id and the
// count of its compositions. A backend copy made anew for the same pixels is the same picture.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/GfxTypes.h"

namespace engine::detail {

// What a texture op shows.
struct OpPicture {
  enum class Kind : std::uint8_t { Texture, GreyTexture, Target };
  Kind kind = Kind::Texture;
  std::uint64_t id = 0;
  std::uint64_t version = 0;  // a texture's pixel version, a target's composition
  bool operator==(const OpPicture&) const = default;
};

struct DrawOp {
  enum class Kind : std::uint8_t { Clear, Fill, Copy, Geometry };
  Kind kind = Kind::Fill;
  std::optional<PixelRect> clip;  // none: the whole output
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_Color colour{255, 255, 255, 255};  // clear or fill colour; a copy's colour and alpha modulation
  // Copy and Geometry (a Geometry without texture draws vertex colours only).
  SDL_Texture* texture = nullptr;
  std::optional<OpPicture> picture;
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  SDL_Rect source{};  // Copy
  SDL_FRect dest{};   // Fill and Copy
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  std::vector<SDL_Vertex> vertices;  // Geometry
  std::vector<int> indices;

  // Same picture made the same way (the backend texture itself is not compared).
  bool sameAs(const DrawOp& other) const;
  // The output pixels this op can change, inside its clip; empty when none.
  PixelRect reach(int outputWidth, int outputHeight) const;
};

// The smallest rectangle holding every output pixel that can differ between a picture drawn by
// `before` and one drawn by `now` (empty when the lists are the same).
PixelRect changedArea(std::span<const DrawOp> before, std::span<const DrawOp> now, int outputWidth, int outputHeight);

// The rectangle holding both; an empty one adds nothing.
PixelRect unite(const PixelRect& a, const PixelRect& b);
PixelRect intersect(const PixelRect& a, const PixelRect& b);

}  // namespace engine::detail
