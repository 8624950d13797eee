#pragma once
// AsAndroid: while it lives, the process runs as the Android build does: the platform kind is
// Android and a SimulatedSdk is the Android side. Undone (desktop kind, desktop side) when it ends.
// Make it after the engine::TestDriver: the driver resets the platform kind to Desktop.
#include <string>

#include "tests/common/SimulatedSdk.h"

namespace testsupport {

class AsAndroid {
 public:
  // `bridgeObject`: the name of the node the SDK addresses its answers to.
  explicit AsAndroid(std::string bridgeObject);
  ~AsAndroid();
  AsAndroid(const AsAndroid&) = delete;
  AsAndroid& operator=(const AsAndroid&) = delete;

  SimulatedSdk& sdk() { return *sdk_; }
  const SimulatedSdk& sdk() const { return *sdk_; }

 private:
  SimulatedSdk* sdk_;  // owned by the installed Android side
};

}  // namespace testsupport
