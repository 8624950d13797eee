// Which output pixels can differ between two frames' draws: the area a kept frame draws again.
#include "engine/gfx/detail/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using engine::detail::DrawOp;
using engine::detail::OpPicture;
using engine::detail::intersect;
using engine::detail::unite;

namespace {

constexpr int kW = 200, kH = 100;

DrawOp clearOp(Uint8 grey) {
  DrawOp op;
  op.kind = DrawOp::Kind::Clear;
  op.colour = {grey, grey, grey, 255};
  return op;
}

DrawOp fillOp(float x, float y, float w, float h) {
  DrawOp op;
  op.kind = DrawOp::Kind::Fill;
  op.dest = {x, y, w, h};
  op.colour = {10, 20, 30, 255};
  return op;
}

DrawOp copyOp(std::uint64_t texture, std::uint64_t version, float x, float y, float w, float h) {
  DrawOp op;
  op.kind = DrawOp::Kind::Copy;
  // The texture number and version stand for the pixels drawn. op.texture is left alone, since the
  // comparison must not depend on which backend copy is used.
  op.picture = OpPicture{OpPicture::Kind::Texture, texture, version};
  op.source = {0, 0, 4, 4};
  op.dest = {x, y, w, h};
  return op;
}

DrawOp triangleOp(float x0, float y0, float x1, float y1) {
  DrawOp op;
  op.kind = DrawOp::Kind::Geometry;
  // A right-angled triangle with its corner at (x0, y0); its bounding box runs from there to (x1,
  // y1).
  op.vertices = {SDL_Vertex{{x0, y0}, {255, 0, 0, 255}, {0, 0}}, SDL_Vertex{{x1, y0}, {255, 0, 0, 255}, {0, 0}},
                 SDL_Vertex{{x0, y1}, {255, 0, 0, 255}, {0, 0}}};
  return op;
}

// A frame like a screen at rest: backdrop, a board, a clock, a button.
std::vector<DrawOp> frame() {
  // The cases below change ops by index: 0 clear, 1 whole-output texture, 2 board fill, 3 clock, 4
  // triangle. A new op in front of these would shift them all.
  return {clearOp(0), copyOp(1, 1, 0, 0, 200, 100), fillOp(20, 20, 100, 60), copyOp(2, 7, 150, 5, 40, 10),
          triangleOp(150, 60, 190, 90)};
}

// One pixel of margin around whole-pixel edges, as the area promises.
PixelRect padded(int x, int y, int w, int h) { return {x - 1, y - 1, w + 2, h + 2}; }

}  // namespace

TEST(DrawList, ChangedAreaHoldsTheOpsThatDifferAndNothingElse) {
  struct Case {
    std::string name;
    std::function<void(std::vector<DrawOp>&)> change;
    PixelRect expected;
  };
  const PixelRect clock = padded(150, 5, 40, 10);
  // Each expected area covers what a changed op reached before and what it reaches after. Moving
  // the clock from x 150 to 100 unites {149, 4, 42, 12} with {99, 4, 42, 12} into {99, 4, 92, 12};
  // a clock narrowed to 30 still needs its old 40. An inserted op counts alone, though the ops
  // after it shift by one index. With two draws apart, the union starts at y 19, so wrongly
  // counting the unchanged clock, which starts at y 4, would show.
  const std::vector<Case> cases = {
      {"nothing", [](std::vector<DrawOp>&) {}, {}},
      {"the clock's pixels (a new texture version)", [](std::vector<DrawOp>& f) { f[3].picture->version = 8; }, clock},
      {"the clock's text of another width", [](std::vector<DrawOp>& f) { f[3].dest.w = 30; }, clock},
      {"the clock's tint", [](std::vector<DrawOp>& f) { f[3].colour.a = 128; }, clock},
      {"the clock's blend", [](std::vector<DrawOp>& f) { f[3].blend = SDL_BLENDMODE_ADD; }, clock},
      {"the clock's source area", [](std::vector<DrawOp>& f) { f[3].source.x = 1; }, clock},
      {"the clock's filter", [](std::vector<DrawOp>& f) { f[3].scale = SDL_ScaleModeNearest; }, clock},
      {"the clock mirrored", [](std::vector<DrawOp>& f) { f[3].flip = SDL_FLIP_HORIZONTAL; }, clock},
      {"the clock moved: old and new place", [](std::vector<DrawOp>& f) { f[3].dest.x = 100; }, unite(clock, padded(100, 5, 40, 10))},
      {"the clock's grey twin drawn instead", [](std::vector<DrawOp>& f) { f[3].picture->kind = OpPicture::Kind::GreyTexture; }, clock},
      {"the clock drawn from another backend copy of the same pixels",
       [](std::vector<DrawOp>& f) { f[3].texture = reinterpret_cast<SDL_Texture*>(0x1234); }, {}},
      {"a fill's colour", [](std::vector<DrawOp>& f) { f[2].colour.r = 11; }, padded(20, 20, 100, 60)},
      {"a draw added in between", [](std::vector<DrawOp>& f) { f.insert(f.begin() + 3, fillOp(60, 70, 10, 10)); },
       padded(60, 70, 10, 10)},
      {"a draw taken away", [](std::vector<DrawOp>& f) { f.erase(f.begin() + 2); }, padded(20, 20, 100, 60)},
      {"a draw added last", [](std::vector<DrawOp>& f) { f.push_back(fillOp(0, 90, 5, 5)); }, intersect(padded(0, 90, 5, 5), {0, 0, kW, kH})},
      {"two draws apart, not the one between", [](std::vector<DrawOp>& f) { f[2].colour.r = 11; f[4].vertices[0].color.b = 1; },
       unite(padded(20, 20, 100, 60), padded(150, 60, 40, 30))},
      {"two draws swapped", [](std::vector<DrawOp>& f) { std::swap(f[2], f[3]); }, unite(clock, padded(20, 20, 100, 60))},
      {"a clip given to the fill", [](std::vector<DrawOp>& f) { f[2].clip = PixelRect{30, 30, 10, 10}; }, padded(20, 20, 100, 60)},
      {"a triangle's corner", [](std::vector<DrawOp>& f) { f[4].vertices[1].position.x = 195; }, padded(150, 60, 45, 30)},
      {"a triangle's colour", [](std::vector<DrawOp>& f) { f[4].vertices[2].color.g = 9; }, padded(150, 60, 40, 30)},
      {"the backdrop's colour", [](std::vector<DrawOp>& f) { f[0].colour.r = 1; }, PixelRect{0, 0, kW, kH}},
      {"a whole-output texture's pixels", [](std::vector<DrawOp>& f) { f[1].picture->version = 2; }, PixelRect{0, 0, kW, kH}},
  };
  for (const Case& c : cases) {
    std::vector<DrawOp> now = frame();
    c.change(now);
    EXPECT_EQ(detail::changedArea(frame(), now, kW, kH), c.expected) << c.name;
    // Swapping the lists turns an added draw into a removed one. The area must stay the same,
    // because it has to cover old and new pixels alike.
    EXPECT_EQ(detail::changedArea(now, frame(), kW, kH), c.expected) << c.name << ", the other way";
  }
}

TEST(DrawList, AnOpReachesOnlyThePixelsItCanTouch) {
  struct Case {
    std::string name;
    DrawOp op;
    PixelRect expected;
  };
  DrawOp clipped = fillOp(10, 10, 50, 50);
  // With its margin the fill covers y 9 to 61. The clip cuts x to 20 to 30 and, reaching down to
  // 200, leaves y alone: {20, 9, 10, 52}. The margin does not cross the clip.
  clipped.clip = PixelRect{20, 0, 10, 200};
  DrawOp clearClipped = clearOp(3);
  clearClipped.clip = PixelRect{0, 0, 1, 1};
  // Edges go outward to whole pixels, gain a pixel on each side and are cut to the output. From
  // 10.5, 10.25 with size 4.5 by 2.5 the edges become 10 to 15 and 10 to 13, giving {9, 9, 7, 5}.
  // A size of -5 from 20 spans 15 to 20. In the last case x runs from -3e9 to 3e9, beyond a 32-bit
  // int, and must still come out as 0 to 200.
  const std::vector<Case> cases = {
      {"whole pixels, with a pixel of margin", fillOp(10, 10, 5, 5), {9, 9, 7, 7}},
      {"fractional edges taken outward", copyOp(1, 1, 10.5f, 10.25f, 4.5f, 2.5f), {9, 9, 7, 5}},
      {"a rectangle given from its far corner", fillOp(20, 20, -5, -5), {14, 14, 7, 7}},
      {"inside its clip", clipped, {20, 9, 10, 52}},
      {"a clear ignores its clip", clearClipped, {0, 0, kW, kH}},
      {"past the output's edges", copyOp(1, 1, -50, -50, 300, 300), {0, 0, kW, kH}},
      {"wholly off the output", fillOp(300, 10, 5, 5), {}},
      {"empty", fillOp(10, 10, 0, 5), {}},
      {"a triangle's box", triangleOp(10, 20, 30, 25), {9, 19, 22, 7}},
      {"far outside, without overflow", copyOp(1, 1, -3e9f, 10, 6e9f, 5), {0, 9, kW, 7}},
  };
  for (const Case& c : cases) {
    const PixelRect got = c.op.reach(kW, kH);
    // An empty area may have any position, so only its emptiness is checked.
    if (c.expected.empty()) {
      EXPECT_TRUE(got.empty()) << c.name;
    } else {
      EXPECT_EQ(got, c.expected) << c.name;
    }
  }
}
