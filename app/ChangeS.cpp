#include "app/ChangeS.h"

#include "app/HotFix.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"

namespace hotfix {

void ChangeS::start() { originalScale = node()->localScale(); }

void ChangeS::update(float dt) {
  const engine::Vec3 now = node()->localScale();
  const engine::Vec3 d = originalScale - now;
  if (d.x * d.x + d.y * d.y + d.z * d.z < kTolerance) return;
  OnSceneSizeChanged();
  originalScale = now;
}

void ChangeS::OnSceneSizeChanged() {
  engine::Log::info("场景大小改变了！");
  HotFix::changeScreen();
}

}  // namespace hotfix
