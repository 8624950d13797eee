#pragma once
// One picture pack of the "BagConfig" text. Its id names its levels
// ("lv" + id + "_" + level number) and keys its progress entry.
#include <cstdint>
#include <string>

#include "engine/util/JsonText.h"
#include "game/data/ConfigValue.h"

namespace hotfix {

struct BagConfigNodeVO {
  std::int32_t id = 0;
  std::string name;  // title on the pack list
  std::string tile;  // stored only
  std::string icon;  // sprite of the pack's icon
  std::int32_t count = 0;  // levels in the pack
  std::int32_t type = 0;   // pack kind: 1 shows "0%" without progress, others "?"
  std::uint32_t appid = 0; // stored only
  std::string url;         // stored only
  std::int32_t open = 0;   // stored only

  void init(const engine::JsonText& json) {
    id = ConfigValue::readInt(json, "id");
    name = ConfigValue::readString(json, "name");
    tile = ConfigValue::readString(json, "tile");
    icon = ConfigValue::readString(json, "icon");
    count = ConfigValue::readInt(json, "count");
    type = ConfigValue::readInt(json, "type");
    appid = ConfigValue::readUInt(json, "appid");
    url = ConfigValue::readString(json, "url");
    open = ConfigValue::readInt(json, "open");
  }
};

}  // namespace hotfix
