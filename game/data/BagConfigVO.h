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

  void init(const engine::JsonText& json) {
    const engine::JsonText& list = ConfigValue::readArray(json, "Bags");
    for (std::size_t i = 0; i < list.size(); ++i) {
      BagConfigNodeVO bag;
      ConfigValue::readElement("Bags", i, [&] { bag.init(list.items()[i]); });
      bags.push_back(std::move(bag));
    }
  }
};

}  // namespace hotfix
