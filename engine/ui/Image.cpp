/*
 * Chooses how a sprite fills its rectangle: sliced, cover, filled or plain, with a flat tinted
 * rectangle when there is no picture. Sliced and Cover return early and need a picture; the rest
 * share one path, where an aspect fit comes first and a fill then trims the fitted area.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/gfx/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDraw.h"

namespace engine {

void Image::setFillAmount(float amount) { SceneChanges::assign(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::draw(UIDrawContext& context, const ScreenRect& dest) const {
  const DrawOptions options = lookOf(materialForRendering(), drawColor());
  const bool hasPicture = sprite_ && sprite_->texture();
  if (hasPicture && type_ == Type::Sliced) {
    context.renderer.drawSpriteSliced(*sprite_, dest,
                                      context.scale * Sprite::kDefaultPixelsPerUnit / sprite_->pixelsPerUnit(), options);
    return;
  }
  const PixelRect px = hasPicture ? sprite_->rect() : PixelRect{0, 0, 1, 1};
  ScreenRect area = hasPicture && preserveAspect_
                        ? uidraw::fitAspect(dest, static_cast<float>(px.w), static_cast<float>(px.h))
                        : dest;
  uidraw::UvRect uv;
  if (hasPicture) {
    const float tw = static_cast<float>(sprite_->texture()->width()), th = static_cast<float>(sprite_->texture()->height());
    // Turns the sprite's pixel rectangle into fractions of its texture: x 64 in a texture 256 wide
    // gives u0 = 0.25.
    uv = {px.x / tw, px.y / th, (px.x + px.w) / tw, (px.y + px.h) / th};
  }
  if (hasPicture && type_ == Type::Cover) {
    // The whole picture over a larger rectangle, clipped: exact on every renderer, where a
    // cropped texture area would be rounded to whole texels.
    context.renderer.pushClip(uidraw::pixelsOf(dest));
    uidraw::drawQuad(context.renderer, *sprite_->texture(), uv,
                     uidraw::coverAspect(dest, static_cast<float>(px.w), static_cast<float>(px.h)), options);
    context.renderer.popClip();
    return;
  }
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    // Texture range and area shrink by the same fraction, so the picture is cut off, not squeezed.
    const float cutU = (uv.u1 - uv.u0) * fillAmount_;
    const float cutW = area.w * fillAmount_;
    if (fillOrigin_ == FillOrigin::Left) {
      uv.u1 = uv.u0 + cutU;
    } else {
      uv.u0 = uv.u1 - cutU;
      // Keeps the right edge fixed, and needs the uncut width, so area.w is set afterwards. With x
      // 10, width 200 and a fill of 0.25, the strip is 50 wide and starts at 160.
      area.x += area.w - cutW;
    }
    area.w = cutW;
  }
  if (hasPicture)
    uidraw::drawQuad(context.renderer, *sprite_->texture(), uv, area, options);
  else
    context.renderer.fillRect(area, options.tint);
}

}  // namespace engine
