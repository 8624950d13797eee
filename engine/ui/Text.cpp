/*
 * Rasterises the label at its on-screen pixel size, then places the finished image in the
 * rectangle by the two alignments.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Text::draw(UIDrawContext& context, const ScreenRect& dest) const {
  if (text_.empty()) return;
  TextStyle style;
  // Size 40 at scale 1.5 gives 60 pixels; the result stays within 1 to 512.
  style.sizePx = std::clamp(static_cast<int>(std::lround(fontSize_ * context.scale)), 1, 512);
  style.align = align_;
  // Zero stands for no wrapping, so a rectangle under one pixel wide must pass 1 instead.
  style.wrapWidth = wrap_ ? std::max(1, static_cast<int>(dest.w)) : 0;
  style.lineSpacing = lineSpacing_;
  const TextImage image = TextRasterizer::shared().render(text_, style);
  if (!image.texture) return;
  const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  float x = dest.x;
  // The shift turns negative for oversized text: 140 pixels in 100 start 20 to the left,
  // overflowing both sides equally.
  if (align_ == TextAlign::Center) x += (dest.w - w) / 2;
  if (align_ == TextAlign::Right) x += dest.w - w;
  float y = dest.y;
  if (vertical_ == VerticalAlign::Middle) y += (dest.h - h) / 2;
  if (vertical_ == VerticalAlign::Bottom) y += dest.h - h;
  // Whole pixels keep the glyphs sharp.
  const ScreenRect at{std::round(x), std::round(y), w, h};
  context.renderer.drawTexture(*image.texture, PixelRect{0, 0, image.width, image.height}, at,
                               lookOf(material_.get(), drawColor()));
}

}  // namespace engine
