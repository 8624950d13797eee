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

  void init(const engine::JsonText& json) { ConfigValue::readList(json, "levels", levels); }
};

}  // namespace hotfix
