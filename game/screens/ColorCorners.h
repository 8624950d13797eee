#pragma once
// ColorCorners: a test component that, at its start, shows the upper-right quarter of a
// picture on a raw image and sets fixed colours: the raw image red, its material's main
// colour green and then its "_Color" blue, so blue is what stays.
#include <memory>
#include <string_view>

#include "engine/gfx/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RawImage.h"

namespace hotfix {

class ColorCorners : public engine::ComponentOf<ColorCorners> {
 public:
  static constexpr std::string_view TypeName = "ColorCorners";

  engine::Handle<engine::RawImage> rawImage;  // set on the template
  std::shared_ptr<engine::Texture> texture;   // set on the template

 protected:
  void start() override;
  void onCloned(const engine::CloneMap& map) override;
};

}  // namespace hotfix
