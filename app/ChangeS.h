#pragma once
// ChangeS: the screen-change watcher. It sits on an object whose local scale follows the
// screen size (the UI canvas) and, when that scale changes, logs the change and has HotFix
// re-fit the layers and open views. Before start-up has fitted the UI the re-fit does nothing,
// but the new scale is still taken as the one last seen.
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

  void OnSceneSizeChanged();

 protected:
  void start() override;
  void update(float dt) override;
};

}  // namespace hotfix
