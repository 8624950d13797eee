#pragma once
// JellyButton: makes its object swell briefly whenever a press of the primary pointer button
// starts, anywhere on the screen. Each press starts its own swell routine of 0.3 s of frame
// time; routines already running go on, and in each frame the scale is the one written by the
// routine that runs last. The largest swell, by 1 + jellyFactor, comes half-way.
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

namespace hotfix {

class JellyButton : public engine::ComponentOf<JellyButton> {
 public:
  static constexpr std::string_view TypeName = "JellyButton";
  static constexpr float kDuration = 0.3f;  // seconds of frame time per swell

  engine::Vec3 originalScale = engine::Vec3::one();  // the local scale at the start
  float jellyFactor = 0.1f;                           // the swell, as a fraction of the scale

  // The scale of a swell t seconds after its press (the start scale from kDuration on).
  engine::Vec3 scaleAt(float t) const;

 protected:
  void start() override;
  void update(float dt) override;

 private:
  engine::Routine JellyEffect();
};

}  // namespace hotfix
