#pragma once
// Text: a UTF-8 label (Chinese included) drawn in its rectangle with the engine's one font.
// fontSize is in design units, so the label scales with the canvas; it is rasterised at the
// screen's pixel size for sharpness. Lines break at '\n' and, with wrapping on, at the
// rectangle's width; the block is aligned inside the rectangle horizontally (left, centre,
// right) and vertically (top, middle, bottom). Text that does not fit overflows the rectangle
// (it is not cut off).
#include <string>
#include <string_view>

#include "engine/gfx/Material.h"
#include "engine/gfx/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public ComponentOf<Text, Graphic> {
 public:
  static constexpr std::string_view TypeName = "Text";
  enum class VerticalAlign { Top, Middle, Bottom };

  const std::string& text() const { return text_; }
  void setText(std::string text) { SceneChanges::assign(text_, std::move(text)); }
  float fontSize() const { return fontSize_; }
  void setFontSize(float size) { SceneChanges::assign(fontSize_, size); }
  TextAlign alignment() const { return align_; }
  void setAlignment(TextAlign a) { SceneChanges::assign(align_, a); }
  VerticalAlign verticalAlignment() const { return vertical_; }
  void setVerticalAlignment(VerticalAlign v) { SceneChanges::assign(vertical_, v); }
  bool wrap() const { return wrap_; }
  void setWrap(bool on) { SceneChanges::assign(wrap_, on); }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float k) { SceneChanges::assign(lineSpacing_, k); }
  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material) { SceneChanges::assign(material_, std::move(material)); }

  void draw(UIDrawContext& context, const ScreenRect& dest) const override;

 private:
  std::string text_;
  float fontSize_ = 40;
  TextAlign align_ = TextAlign::Left;
  VerticalAlign vertical_ = VerticalAlign::Top;
  bool wrap_ = true;
  float lineSpacing_ = 1;
  std::shared_ptr<Material> material_;
};

}  // namespace engine
