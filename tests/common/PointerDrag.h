#pragma once
// A drag through the pointer path, for tests that draw on a board.
#include <vector>

#include "engine/loop/TestDriver.h"
#include "engine/util/Math.h"

namespace testsupport {

// Press at the first point, move to each further point, release: one step (a 0.02 s frame) after
// each. Nothing for an empty path.
inline void dragThrough(engine::TestDriver& driver, const std::vector<engine::Vec2>& path) {
  if (path.empty()) return;
  driver.press(path.front());
  driver.step();
  for (std::size_t i = 1; i < path.size(); ++i) {
    driver.moveTo(path[i]);
    driver.step();
  }
  driver.release();
  driver.step();
}

}  // namespace testsupport
