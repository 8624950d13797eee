/*
 * Copies one JSON object into plain fields, each read under a key equal to the field's name. init
 * assigns every field, so calling it again on the same object replaces all the earlier values.
 */
#pragma once
// One entry of the "LevelConfig" text's level list; stored only.
#include <cstdint>
#include <string>

#include "engine/util/JsonText.h"
#include "game/data/ConfigValue.h"

namespace hotfix {

struct LevelConfigNodeVO {
  std::int32_t id = 0;
  std::string name;
  std::int32_t count = 0;
  std::int32_t opencount = 0;
  std::int32_t type = 0;
  std::string url;

  void init(const engine::JsonText& json) {
    id = ConfigValue::readInt(json, "id");
    name = ConfigValue::readString(json, "name");
    count = ConfigValue::readInt(json, "count");
    opencount = ConfigValue::readInt(json, "opencount");
    type = ConfigValue::readInt(json, "type");
    url = ConfigValue::readString(json, "url");
  }
};

}  // namespace hotfix
