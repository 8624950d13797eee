#pragma once
// UISkewImage: a test image that ignores its sprite and draws a mesh of its own: a red 10 x 10
// square and a blue one to its right, in the rectangle's local units from its pivot. The mesh is
// rebuilt (with the debug line "aaa") on the first draw and whenever the rectangle's size
// changed or setVerticesDirty was called.
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/UIMesh.h"
#include "engine/util/Math.h"

namespace hotfix {

class UISkewImage : public engine::ComponentOf<UISkewImage, engine::Image> {
 public:
  static constexpr std::string_view TypeName = "UISkewImage";

  UISkewImage() = default;
  // A copy rebuilds its own mesh.
  UISkewImage(const UISkewImage& other) : ComponentOf(other) {}

  void setVerticesDirty() { dirty_ = true; }
  // Fills the mesh with the two squares (the sprite is ignored).
  void OnPopulateMesh(engine::UIMesh& mesh) const;
  // The mesh as last built.
  const engine::UIMesh& mesh() const { return mesh_; }

  void draw(engine::UIDrawContext& context, const engine::ScreenRect& dest) const override;

 private:
  mutable engine::UIMesh mesh_;
  mutable bool dirty_ = true;
  mutable engine::Vec2 builtFor_;
};

}  // namespace hotfix
