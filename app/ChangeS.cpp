/*
 * Compares the node's scale and rectangle size with the last recorded pair and triggers the re-fit
 * when one differs. start() records the first pair, so the opening size is not a change.
 */
#include "app/ChangeS.h"

#include "app/HotFix.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace hotfix {

void ChangeS::start() {
  originalScale = node()->localScale();
  originalSize = currentSize();
}

engine::Vec2 ChangeS::currentSize() const {
  const auto* rect = node()->getComponent<engine::RectTransform>();
  return rect ? rect->size() : engine::Vec2{};
}

void ChangeS::update(float dt) {
  const engine::Vec3 now = node()->localScale();
  const engine::Vec2 size = currentSize();
  const engine::Vec3 d = originalScale - now;
  const engine::Vec2 ds{originalSize.x - size.x, originalSize.y - size.y};
  // A move of about 0.00001 on one axis is enough.
  const bool scaleChanged = d.x * d.x + d.y * d.y + d.z * d.z >= kTolerance;
  const bool sizeChanged = ds.x * ds.x + ds.y * ds.y >= kTolerance;
  if (!scaleChanged && !sizeChanged) return;
  OnSceneSizeChanged();
  // Values read before the re-fit.
  originalScale = now;
  originalSize = size;
}

void ChangeS::OnSceneSizeChanged() {
  engine::Log::info("场景大小改变了！");
  HotFix::changeScreen();
}

}  // namespace hotfix
