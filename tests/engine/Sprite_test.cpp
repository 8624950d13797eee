// Blank sprites: a sprite whose rectangle holds no visible pixel is skipped by the renderers.
#include "engine/gfx/Sprite.h"

#include <gtest/gtest.h>

#include "engine/gfx/Texture.h"

namespace {

using engine::Color;
using engine::PixelRect;
using engine::Sprite;
using engine::Texture;

TEST(SpriteBlank, OnlyARectangleWithoutAVisiblePixelIsBlank) {
  auto texture = std::make_shared<Texture>(8, 4, "sheet");
  texture->setPixel(6, 3, Color(1, 1, 1, 0.01f));  // the top row of the right half (bottom-up rows)
  const Sprite left("left", texture, PixelRect{0, 0, 4, 4});
  const Sprite right("right", texture, PixelRect{4, 0, 4, 4});
  const Sprite outside("outside", texture, PixelRect{20, 20, 4, 4});
  EXPECT_TRUE(left.isBlank());
  EXPECT_FALSE(right.isBlank());
  EXPECT_TRUE(outside.isBlank());
  texture->setPixel(1, 0, Color(0, 0, 0, 1));  // a later change of the pixels is seen
  EXPECT_FALSE(left.isBlank());
  EXPECT_TRUE(Sprite("none", nullptr, PixelRect{0, 0, 1, 1}).isBlank());
}

}  // namespace
