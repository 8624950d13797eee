#pragma once
// The level list, read from the "LevelConfig" text (its "levels" array).
// Nothing reads it after loading.
#include <vector>

#include "engine/util/JsonText.h"
#include "game/data/ConfigValue.h"
#include "game/data/LevelConfigNodeVO.h"

namespace hotfix {

struct LevelConfigVO {
  std::vector<LevelConfigNodeVO> levels;

  void init(const engine::JsonText& json) {
    const engine::JsonText& list = ConfigValue::readArray(json, "levels");
    for (std::size_t i = 0; i < list.size(); ++i) {
      LevelConfigNodeVO level;
      ConfigValue::readElement("levels", i, [&] { level.init(list.items()[i]); });
      levels.push_back(std::move(level));
    }
  }
};

}  // namespace hotfix
