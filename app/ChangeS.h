#pragma once
// ChangeS: the screen-change watcher. It sits on an object whose local scale and rectangle
// follow the screen size (the UI canvas) and, when either changes, logs the change and has
// HotFix re-fit the layers and open views. Before start-up has fitted the UI the re-fit does
// nothing, but the new scale and size are still taken as the ones last seen.
//
// The scale alone misses half of the resizes: the canvas scale is set by the tighter side, so
// widening a tall window (or heightening a wide one) keeps the scale and only the canvas
// rectangle grows. The rectangle's size (the RectTransform's, none: zero) is therefore
// watched too, with the same tolerance on its squared difference.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace hotfix {

class ChangeS : public engine::ComponentOf<ChangeS> {
 public:
  static constexpr std::string_view TypeName = "ChangeS";

  // A change counts when the sum of the squared differences of x, y and z reaches this
  // (the single-precision value of 1e-10).
  static constexpr float kTolerance = 9.99999944e-11f;

  engine::Vec3 originalScale;
  engine::Vec2 originalSize;

  void OnSceneSizeChanged();

 protected:
  void start() override;
  void update(float dt) override;

 private:
  engine::Vec2 currentSize() const;
};

}  // namespace hotfix
