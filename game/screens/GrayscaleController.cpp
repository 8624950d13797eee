/*
 * Swaps one image between a grayscale material and its default look. The wanted state and the
 * amount are plain fields, so they can be set before start, which builds the material from them;
 * later changes go straight to the material and the image.
 */
#include "game/screens/GrayscaleController.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace hotfix {

void GrayscaleController::start() {
  image = engine::Handle<engine::Image>(node()->getComponent<engine::Image>());
  grayMaterial = engine::Material::create(kShader);
  grayMaterial->setFloat(kAmountProperty, grayscaleAmount);
  ApplyGrayscale(isEnabled);
}

void GrayscaleController::onDestroy() { grayMaterial.reset(); }

void GrayscaleController::SetGrayscaleEnabled(bool enabled) {
  isEnabled = enabled;
  ApplyGrayscale(enabled);
}

void GrayscaleController::ApplyGrayscale(bool enable) {
  engine::Image* target = image.get();
  if (!target) return;
  target->setMaterial(enable ? grayMaterial : nullptr);
}

void GrayscaleController::SetGrayscaleAmount(float amount) {
  // A value that is not a number counts as no grayscale rather than reaching the material.
  grayscaleAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
  // Before the start, storing the amount is enough: start copies it into the new material.
  if (!grayMaterial) return;
  grayMaterial->setFloat(kAmountProperty, grayscaleAmount);
  if (isEnabled && image) image->setMaterial(grayMaterial);
}

}  // namespace hotfix
