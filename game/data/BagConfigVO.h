#pragma once
// The pack list, read from the "BagConfig" text: the packs in the order of its
// "Bags" array. A pack is appended only once it is read whole.
#include <vector>

#include "engine/util/JsonText.h"
#include "game/data/BagConfigNodeVO.h"
#include "game/data/ConfigValue.h"

namespace hotfix {

struct BagConfigVO {
  std::vector<BagConfigNodeVO> bags;

  void init(const engine::JsonText& json) { ConfigValue::readList(json, "Bags", bags); }
};

}  // namespace hotfix
