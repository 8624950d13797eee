// Holder of the installed Android side.
#include "engine/platform/AndroidInterop.h"

namespace engine {

namespace {
// Keeps the one installed Android side, built as the desktop stub on first use and exchanged by
// install.
std::unique_ptr<AndroidInterop>& installed() {
  static std::unique_ptr<AndroidInterop> side = std::make_unique<DesktopAndroidInterop>();
  return side;
}
}  // namespace

AndroidInterop& AndroidInterop::current() { return *installed(); }

std::unique_ptr<AndroidInterop> AndroidInterop::install(std::unique_ptr<AndroidInterop> side) {
  // Replaced before the swap, so current() has an object to dereference.
  if (!side) side = std::make_unique<DesktopAndroidInterop>();
  std::swap(side, installed());
  return side;
}

}  // namespace engine
