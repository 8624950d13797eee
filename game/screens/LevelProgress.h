#pragma once
// The finished share of a level, as the game screen and the pause dialog show it.
#include <string>

namespace hotfix::LevelProgress {

// finished × 100 / all in float arithmetic (multiplied first); a level with no tiles at all
// shows 0 rather than a division by zero.
float percent(int finished, int all);
// The percent truncated toward zero, then "%": 37.9 gives "37%".
std::string percentText(float percent);

}  // namespace hotfix::LevelProgress
