#pragma once
// GrayscaleController: switches the image on its own node between its normal look and a
// grayscale material ("UI/Grayscale", strength "_Grayscale" 0..1). The level list greys out the
// thumbnails of levels not yet completed with it.
//
// States: not started (only the wanted state is stored: SetGrayscaleEnabled before the start is
// applied at the start), started (material made and applied), destroyed (material released).
#include <memory>
#include <string_view>

#include "engine/gfx/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace hotfix {

class GrayscaleController : public engine::ComponentOf<GrayscaleController> {
 public:
  static constexpr std::string_view TypeName = "GrayscaleController";
  static constexpr const char* kShader = "UI/Grayscale";
  static constexpr const char* kAmountProperty = "_Grayscale";

  std::shared_ptr<engine::Material> grayMaterial;  // made at the start
  bool isEnabled = true;                           // grayscale wanted
  float grayscaleAmount = 1;                       // 0..1
  engine::Handle<engine::Image> image;             // taken at the start

  GrayscaleController() = default;
  // A copy takes the settings only: the material and the image belong to the started original.
  GrayscaleController(const GrayscaleController& other)
      : ComponentOf(other), isEnabled(other.isEnabled), grayscaleAmount(other.grayscaleAmount) {}

  void SetGrayscaleEnabled(bool enabled);
  // Without an image (not started yet) nothing; else the grayscale material or the default.
  void ApplyGrayscale(bool enable);
  // Stores the amount clamped to 0..1 and applies it to the material when there is one.
  void SetGrayscaleAmount(float amount);

 protected:
  void start() override;
  void onDestroy() override;
};

}  // namespace hotfix
