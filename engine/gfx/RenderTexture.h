#pragma once
// An offscreen picture a camera can render into, and whose pixels can be read back: a headless
// Renderer2D of a fixed size. Made, rendered into and read on the main thread, like everything.
#include <memory>

#include "engine/gfx/Renderer2D.h"

namespace engine {

class RenderTexture {
 public:
  // At least 1 x 1 pixels.
  RenderTexture(int width, int height);
  static std::shared_ptr<RenderTexture> create(int width, int height) {
    return std::make_shared<RenderTexture>(width, height);
  }

  int width() const { return width_; }
  int height() const { return height_; }
  // Null only if SDL could not make the surface (logged).
  Renderer2D* renderer() const { return renderer_.get(); }

  // The pixels, RGBA8 top row first (transparent black when there is no renderer).
  Bitmap readPixels() const;
  // A new texture holding the current pixels.
  std::shared_ptr<Texture> toTexture(std::string name = {}) const;
  // Fills the picture with transparent black.
  void clear();

 private:
  int width_, height_;
  std::unique_ptr<Renderer2D> renderer_;
};

}  // namespace engine
