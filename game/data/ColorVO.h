#pragma once
// A configuration colour: red, green and blue in 0..1 (alpha is always 1).
#include "engine/util/JsonText.h"
#include "game/data/ConfigValue.h"

namespace hotfix {

struct ColorVO {
  float r = 0;
  float g = 0;
  float b = 0;

  void init(const engine::JsonText& json) {
    r = ConfigValue::readFloat(json, "r");
    g = ConfigValue::readFloat(json, "g");
    b = ConfigValue::readFloat(json, "b");
  }
};

}  // namespace hotfix
