#pragma once
// One section of levels as the authoring tool writes it: its id, name, back
// colour and level objects ("nodes"). Nothing in the game reads sections.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/JsonText.h"
#include "game/data/ColorVO.h"
#include "game/data/ConfigValue.h"
#include "game/data/LevelVO.h"

namespace hotfix {

struct SectionVO {
  std::int32_t id = 0;
  std::string name;
  std::optional<ColorVO> backcolor;
  std::vector<LevelVO> levelVOs;

  void init(const engine::JsonText& json) {
    id = ConfigValue::readInt(json, "id");
    name = ConfigValue::readString(json, "name");
    backcolor = ConfigValue::readRecord<ColorVO>(json, "backcolor");
    ConfigValue::readList(json, "nodes", levelVOs);
  }
};

}  // namespace hotfix
