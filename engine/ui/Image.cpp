#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/gfx/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDraw.h"

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::draw(UIDrawContext& context, const ScreenRect& dest) const {
  const DrawOptions options = lookOf(material_.get(), drawColor());
  if (!sprite_ || !sprite_->texture()) {
    context.renderer.fillRect(dest, options.tint);
    return;
  }
  const Sprite& s = *sprite_;
  const PixelRect px = s.rect();
  if (type_ == Type::Sliced) {
    context.renderer.drawSpriteSliced(s, dest, context.scale * Sprite::kDefaultPixelsPerUnit / s.pixelsPerUnit(),
                                      options);
    return;
  }
  ScreenRect area = preserveAspect_ ? uidraw::fitAspect(dest, static_cast<float>(px.w), static_cast<float>(px.h)) : dest;
  const Texture& tex = *s.texture();
  const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
  uidraw::UvRect uv{px.x / tw, px.y / th, (px.x + px.w) / tw, (px.y + px.h) / th};
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0) return;
    const float cutU = (uv.u1 - uv.u0) * fillAmount_;
    const float cutW = area.w * fillAmount_;
    if (fillOrigin_ == FillOrigin::Left) {
      uv.u1 = uv.u0 + cutU;
    } else {
      uv.u0 = uv.u1 - cutU;
      area.x += area.w - cutW;
    }
    area.w = cutW;
  }
  uidraw::drawQuad(context.renderer, tex, uv, area, options);
}

}  // namespace engine
