#pragma once
// CustomImage: an image whose material handling is left as the plain image has it: it draws
// with the material the image itself would use.
#include <string_view>

#include "engine/ui/Image.h"

namespace hotfix {

class CustomImage : public engine::ComponentOf<CustomImage, engine::Image> {
 public:
  static constexpr std::string_view TypeName = "CustomImage";

 protected:
  const engine::Material* materialForRendering() const override { return Image::materialForRendering(); }
};

}  // namespace hotfix
