/*
 * Applies fixed test settings to a raw image at start; cloning remaps the image handle through the
 * clone map.
 */
#include "game/screens/ColorCorners.h"

namespace hotfix {

void ColorCorners::onCloned(const engine::CloneMap& map) { rawImage = map.mapAs(rawImage.get()); }

void ColorCorners::start() {
  engine::RawImage* raw = rawImage.get();
  if (!raw) return;
  raw->setTexture(texture);
  raw->setColor({1, 0, 0, 1});
  // Half of each axis, starting at the middle.
  raw->setUvRect({0.5f, 0.5f, 0.5f, 0.5f});
  raw->material()->setColor(engine::Color{0, 1, 0, 1});
  raw->material()->setColor("_Color", engine::Color{0, 0, 1, 1});
}

}  // namespace hotfix
