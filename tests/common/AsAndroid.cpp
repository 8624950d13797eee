/*
 * Swaps the process-wide Android side and platform kind for the object's lifetime.
 */
#include "tests/common/AsAndroid.h"

#include <memory>

#include "engine/platform/Platform.h"

namespace testsupport {

AsAndroid::AsAndroid(std::string bridgeObject) {
  auto sdk = std::make_unique<SimulatedSdk>(std::move(bridgeObject));
  // Taken before the move, which leaves sdk null; install then owns the object.
  sdk_ = sdk.get();
  engine::AndroidInterop::install(std::move(sdk));
  engine::Platform::setKind(engine::PlatformKind::Android);
}

AsAndroid::~AsAndroid() {
  engine::Platform::setKind(engine::PlatformKind::Desktop);
  engine::AndroidInterop::install(nullptr);
}

}  // namespace testsupport
