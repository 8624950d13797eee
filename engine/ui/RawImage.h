#pragma once
// RawImage: draws a texture (no sprite) into its rectangle, tinted by its colour and its
// material's look. uvRect picks the part of the texture shown, in 0..1 texture units measured
// from the texture's lower-left corner (x, y, width, height); the default is the whole texture.
// Coordinates outside 0..1 are clamped (no repeating).
#include <memory>
#include <string_view>

#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public ComponentOf<RawImage, Graphic> {
 public:
  static constexpr std::string_view TypeName = "RawImage";

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void setTexture(std::shared_ptr<Texture> texture) { SceneChanges::assign(texture_, std::move(texture)); }
  Rect uvRect() const { return uvRect_; }
  void setUvRect(Rect r) { SceneChanges::assign(uvRect_, r); }
  // The graphic's own material, made on first use, so a colour set on it changes this
  // graphic only (until setMaterial shares another).
  const std::shared_ptr<Material>& material() const;
  void setMaterial(std::shared_ptr<Material> material) { SceneChanges::assign(material_, std::move(material)); }

  void draw(UIDrawContext& context, const ScreenRect& dest) const override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
  mutable std::shared_ptr<Material> material_;
};

}  // namespace engine
