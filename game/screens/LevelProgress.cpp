/*
 * Turns tile counts into a percentage and its label: 1 of 3 gives 33.33, shown as "33%".
 */
#include "game/screens/LevelProgress.h"

#include <cmath>

namespace hotfix::LevelProgress {

float percent(int finished, int all) {
  if (all <= 0) return 0;
  return static_cast<float>(finished) * 100.0f / static_cast<float>(all);
}

std::string percentText(float percent) {
  // Converting NaN or infinity to an integer is undefined behaviour.
  if (!std::isfinite(percent)) percent = 0;
  return std::to_string(static_cast<long long>(std::trunc(percent))) + "%";
}

}  // namespace hotfix::LevelProgress
