#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIDraw.h"

namespace engine {

const std::shared_ptr<Material>& RawImage::material() const {
  if (!material_) material_ = Material::create(std::string(Material::kDefaultShader));
  return material_;
}

void RawImage::draw(UIDrawContext& context, const ScreenRect& dest) const {
  const DrawOptions options = lookOf(material_.get(), drawColor());
  if (!texture_) {
    context.renderer.fillRect(dest, options.tint);
    return;
  }
  auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  // uvRect's y runs up from the bottom; the quad's v runs down from the top.
  const uidraw::UvRect uv{clamp01(uvRect_.x), clamp01(1 - (uvRect_.y + uvRect_.h)), clamp01(uvRect_.x + uvRect_.w),
                          clamp01(1 - uvRect_.y)};
  uidraw::drawQuad(context.renderer, *texture_, uv, dest, options);
}

}  // namespace engine
