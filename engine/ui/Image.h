#pragma once
// Image: draws a sprite into its rectangle, tinted by its colour, with a material (null: the
// default look; a "UI/Grayscale" material greys it). Without a sprite it fills the rectangle
// with its colour.
//   Simple  the sprite stretched over the rectangle (or fitted inside it, centred, with
//           preserveAspect)
//   Sliced  nine-slice: the sprite's borders keep their size (one sprite pixel per design unit
//           at 100 pixels per unit), the middle stretches
//   Filled  the sprite cut at fillAmount (0..1) horizontally, growing from the left edge (or
//           from the right with FillOrigin::Right); fillAmount 0 draws nothing
//   Cover   the sprite keeps its shape and fills the whole rectangle: scaled to cover it,
//           centred, the overflow on two opposite sides cut off (for full-window backdrops)
#include <memory>
#include <string_view>

#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
 public:
  static constexpr std::string_view TypeName = "Image";
  enum class Type { Simple, Sliced, Filled, Cover };
  enum class FillOrigin { Left, Right };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> sprite) { SceneChanges::assign(sprite_, std::move(sprite)); }

  // Shared: a change to the material shows on every graphic that holds it.
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { SceneChanges::assign(material_, std::move(material)); }

  Type type() const { return type_; }
  void setType(Type t) { SceneChanges::assign(type_, t); }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void setFillAmount(float amount);
  FillOrigin fillOrigin() const { return fillOrigin_; }
  void setFillOrigin(FillOrigin o) { SceneChanges::assign(fillOrigin_, o); }
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { SceneChanges::assign(preserveAspect_, on); }

  void draw(UIDrawContext& context, const ScreenRect& dest) const override;

 protected:
  // The material the image is drawn with: its own material. Derived images may answer another.
  virtual const Material* materialForRendering() const { return material_.get(); }

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Material> material_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1;
  FillOrigin fillOrigin_ = FillOrigin::Left;
  bool preserveAspect_ = false;
};

}  // namespace engine
