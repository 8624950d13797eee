/*
 * Wraps a headless renderer and falls back to a blank bitmap of the same size when there is none.
 */
#include "engine/gfx/RenderTexture.h"

#include <algorithm>

namespace engine {

// The sizes are clamped first because the renderer is created from the members, not the
// parameters.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), renderer_(Renderer2D::createHeadless(width_, height_)) {}

Bitmap RenderTexture::readPixels() const { return renderer_ ? renderer_->readPixels() : Bitmap(width_, height_); }

std::shared_ptr<Texture> RenderTexture::toTexture(std::string name) const {
  return Texture::fromBitmap(readPixels(), std::move(name));
}

void RenderTexture::clear() {
  if (renderer_) renderer_->clear(Color::clear());
}

}  // namespace engine
