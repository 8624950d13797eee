#pragma once
// A texture seen as the puzzle engine's picture: its size and its pixels as
// RGBA floats, bottom row first. Holds the texture only by reference.
#include <vector>

#include "engine/gfx/Texture.h"
#include "puzzle/SPicture.h"

namespace hotfix {

class TexturePicture : public smap::SPicture {
 public:
  explicit TexturePicture(const engine::Texture& texture) : texture_(texture) {}

  int width() const override { return texture_.width(); }
  int height() const override { return texture_.height(); }
  std::vector<smap::SColor> getPixels() const override {
    std::vector<engine::Color> pixels = texture_.getPixels();
    std::vector<smap::SColor> out;
    out.reserve(pixels.size());
    for (const engine::Color& c : pixels) out.push_back({c.r, c.g, c.b, c.a});
    return out;
  }

 private:
  const engine::Texture& texture_;
};

}  // namespace hotfix
