/*
 * Draws a fixed two-square mesh in place of the image's sprite. The mesh is cached between draws;
 * draw is const, so the cache, its dirty flag and the size it was built for are mutable.
 */
#include "game/screens/UISkewImage.h"

#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace hotfix {

namespace {

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};

}  // namespace

void UISkewImage::OnPopulateMesh(engine::UIMesh& mesh) const {
  engine::Log::info("aaa");
  mesh.clear();
  // Two squares side by side; each is four corners (lower-left, upper-left, lower-right,
  // upper-right) and two triangles.
  for (int square = 0; square < 2; ++square) {
    const float x0 = 10.0f * square, x1 = x0 + 10;
    const engine::Color32 c = square == 0 ? kRed : kBlue;
    mesh.addVert({{x0, 0, 0}, c, {0, 0}});
    mesh.addVert({{x0, 10, 0}, c, {0, 1}});
    mesh.addVert({{x1, 0, 0}, c, {1, 0}});
    mesh.addVert({{x1, 10, 0}, c, {1, 1}});
    // Each square adds four vertices, so the second starts at index 4 and its triangles are 4, 5,
    // 7 and 4, 7, 6.
    const int b = 4 * square;
    mesh.addTriangle(b + 0, b + 1, b + 3);
    mesh.addTriangle(b + 0, b + 3, b + 2);
  }
}

void UISkewImage::draw(engine::UIDrawContext& context, const engine::ScreenRect& dest) const {
  const engine::RectTransform* rect = rectTransform();
  if (!rect) return;
  const engine::Vec2 size = rect->size();
  // The size test alone could miss the first build, when builtFor_ has not yet been set from a
  // real size; dirty_ starts true to force it.
  if (dirty_ || !(size == builtFor_)) {
    OnPopulateMesh(mesh_);
    dirty_ = false;
    builtFor_ = size;
  }
  mesh_.draw(context.renderer, nullptr, dest, size, rect->pivot(),
             engine::lookOf(materialForRendering(), drawColor()));
}

}  // namespace hotfix
