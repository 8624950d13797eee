#include "app/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace hotfix {

float uiScaleFor(int width, int height) {
  const float sx = static_cast<float>(width) / kDesignWidth;
  const float sy = static_cast<float>(height) / kDesignHeight;
  return sx < sy ? sx : sy;
}

ScreenFit fitScreen(int width, int height) {
  ScreenFit fit;
  fit.uiScale = uiScaleFor(width, height);
  fit.uiWidth = static_cast<float>(width) / fit.uiScale;
  fit.uiHeight = static_cast<float>(height) / fit.uiScale;
  const double aspect = static_cast<double>(height) / static_cast<double>(width);
  fit.wide = aspect < kAspectThreshold;
  const float h = static_cast<float>(height);
  const float w = static_cast<float>(width);
  if (fit.wide) {
    fit.gameW = 12;
    fit.gameH = 14;
    // Below a 3:4 shape the width alone would leave too little height: the camera keeps at
    // least the height a 3:4 window gets, so that a region of the largest size stays on screen
    // between the game screen's top and bottom bars.
    fit.cameraSize = std::max(h * 7.5f / w, kWideMinCameraSize);
    fit.sceneW = 10;
    fit.sceneH = static_cast<float>(static_cast<int>(std::ceil(fit.cameraSize)));
  } else {
    fit.gameW = 9;
    fit.gameH = 14;
    fit.cameraSize = h * 5.5f / w;
    fit.sceneW = 8;
    fit.sceneH = 14;
  }
  return fit;
}

}  // namespace hotfix
