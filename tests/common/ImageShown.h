#pragma once
// Whether a UI image is seen on a drawn frame: the share of its screen rectangle that shows the
// colour it paints in its middle (its sprite's middle pixel tinted with its draw colour). An
// image hidden, covered, drawn off the window or in another colour shows little of it.
#include <optional>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/common/FrameShot.h"
#include "tests/common/UiPoint.h"

namespace testsupport {

// The colour the image paints in its middle; nullopt for an image without a sprite.
inline std::optional<engine::Color> middleColourOf(const engine::Image& image) {
  const auto& sprite = image.sprite();
  if (!sprite || !sprite->texture()) return std::nullopt;
  const engine::PixelRect& r = sprite->rect();
  const engine::Color texel = engine::toColor(sprite->texture()->bitmap().at(r.x + r.w / 2, r.y + r.h / 2));
  const engine::Color tint = image.drawColor();
  return engine::Color{texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, 1};
}

// The share (0 to 1) of the image's rectangle, clipped to the frame, that shows its middle
// colour; 0 for an image without a sprite or a rectangle.
inline float shownShare(const engine::Bitmap& frame, const engine::Image& image, int tolerance = 24) {
  const auto colour = middleColourOf(image);
  const auto a = uiScreenPoint(*image.node(), 0, 0), b = uiScreenPoint(*image.node(), 1, 1);
  if (!colour || !a || !b) return 0;
  return shareOf(frame, *a, *b, *colour, tolerance);
}

// The image a button is drawn with (on the button's own node), or null.
inline const engine::Image* imageOf(const engine::Handle<engine::Button>& button) {
  return button ? button->node()->getComponent<engine::Image>() : nullptr;
}

// The share of the middle of the image's rectangle (half its width and height, clear of badges
// at its corners) in colour rather than grey.
inline float colouredShareOf(const engine::Bitmap& frame, const engine::Image& image) {
  const auto a = uiScreenPoint(*image.node(), 0.25f, 0.25f), b = uiScreenPoint(*image.node(), 0.75f, 0.75f);
  return a && b ? colouredShare(frame, *a, *b) : 0.0f;
}

}  // namespace testsupport
