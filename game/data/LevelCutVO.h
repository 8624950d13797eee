#pragma once
// The parameters with which a level's picture is cut into a region map.
#include <cstdint>

#include "engine/util/JsonText.h"
#include "game/data/ConfigValue.h"

namespace hotfix {

struct LevelCutVO {
  float tolerance = 0;       // per-channel colour tolerance of the palette
  float alpha = 0;           // alpha below which a pixel is transparent
  std::int32_t mincell = 0;  // smallest cell side
  std::int32_t maxcell = 0;  // largest cell side
  std::int32_t maxw = 0;     // largest region width in cells
  std::int32_t maxh = 0;     // largest region height in cells
  std::int32_t mincount = 0; // coloured tiles a region grows to before it stops

  void init(const engine::JsonText& json) {
    tolerance = ConfigValue::readFloat(json, "tolerance");
    alpha = ConfigValue::readFloat(json, "alpha");
    mincell = ConfigValue::readInt(json, "mincell");
    maxcell = ConfigValue::readInt(json, "maxcell");
    maxw = ConfigValue::readInt(json, "maxw");
    maxh = ConfigValue::readInt(json, "maxh");
    mincount = ConfigValue::readInt(json, "mincount");
  }
};

}  // namespace hotfix
