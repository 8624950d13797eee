/*
 * Polls the pointer each frame and starts one coroutine per press. Each coroutine computes its
 * scale from the one stored at start, never from the current scale, so overlapping swells do not
 * add up.
 */
#include "game/screens/JellyButton.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"
#include "engine/loop/Routines.h"
#include "engine/loop/Time.h"
#include "engine/scene/Node.h"

namespace hotfix {

void JellyButton::start() { originalScale = node()->localScale(); }

void JellyButton::update(float) {
  if (engine::Input::primaryDown()) engine::startRoutine(*this, JellyEffect());
}

engine::Vec3 JellyButton::scaleAt(float t) const {
  if (!(t < kDuration)) return originalScale;
  // Half a sine wave: t = 0.15 gives s = 1, so a factor of 0.1 turns a scale of 1 into 1.1.
  const float s = std::sin(t / kDuration * std::numbers::pi_v<float>);
  const float k = jellyFactor * s;
  return {originalScale.x + originalScale.x * k, originalScale.y + originalScale.y * k,
          originalScale.z + originalScale.z * k};
}

engine::Routine JellyButton::JellyEffect() {
  for (float t = 0; t < kDuration; t += engine::Time::deltaTime()) {
    node()->setLocalScale(scaleAt(t));
    co_await engine::nextFrame();
  }
  // The loop's last write falls short of kDuration, so the exact start scale is put back here.
  node()->setLocalScale(originalScale);
}

}  // namespace hotfix
