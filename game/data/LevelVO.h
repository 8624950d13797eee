#pragma once
// The parameters of one level: its names, the authoring tool's layout values,
// its colours, the number-puzzle parameters and, for levels that carry their
// own ("type" 1), the picture cut parameters. The level in play is one such
// object built in code (GData::levelvo); the section file of the authoring
// tool holds them as JSON.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/util/JsonText.h"
#include "game/data/ColorVO.h"
#include "game/data/ConfigValue.h"
#include "game/data/LevelCutVO.h"

namespace hotfix {

struct LevelVO {
  std::int32_t id = 0;   // level number within its pack, from 1
  std::string levelname; // "lv" + pack id + "_" + level number; not read from JSON
  std::string leveltile; // "<w> X <h> Pixels"; not read from JSON
  std::int32_t x = 0;    // x, y, w, h, page: the authoring tool's layout
  std::int32_t y = 0;
  std::int32_t w = 0;
  std::int32_t h = 0;
  std::int32_t page = 0;
  std::int32_t type = 0;  // 1 when the level carries its own cut parameters
  std::string resname;    // the level's picture sprite
  std::optional<ColorVO> backcolor;
  std::optional<ColorVO> linecolor;
  std::string backname;
  std::int32_t tilecount = 0;
  std::int32_t maxtext = 0;
  std::int32_t mintextcount = 0;
  std::int32_t maxtextcount = 0;
  std::optional<LevelCutVO> cut;  // read only when type is 1

  void init(const engine::JsonText& json) {
    id = ConfigValue::readInt(json, "id");
    x = ConfigValue::readInt(json, "x");
    y = ConfigValue::readInt(json, "y");
    w = ConfigValue::readInt(json, "w");
    h = ConfigValue::readInt(json, "h");
    page = ConfigValue::readInt(json, "page");
    type = ConfigValue::readInt(json, "type");
    resname = ConfigValue::readString(json, "resname");
    tilecount = ConfigValue::readInt(json, "tilecount");
    maxtext = ConfigValue::readInt(json, "maxtext");
    mintextcount = ConfigValue::readInt(json, "mintextcount");
    maxtextcount = ConfigValue::readInt(json, "maxtextcount");
    backname = ConfigValue::readString(json, "backname");
    backcolor = ConfigValue::readRecord<ColorVO>(json, "backcolor");
    linecolor = ConfigValue::readRecord<ColorVO>(json, "linecolor");
    if (type == 1) cut = ConfigValue::readRecord<LevelCutVO>(json, "cut");
  }
};

}  // namespace hotfix
