#pragma once
// The event message raised on the event bus after a successful rewarded
// advert for stamina, a hint or time. Handlers act only when `ret` is true and
// the type is theirs.
#include <string>

#include "game/data/Game_AD_Type.h"

namespace hotfix {

struct Game_AD_Event {
  bool ret = true;
  Game_AD_Type type = Game_AD_Type::tili;
  std::string levelid;  // the dialogs always pass ""

  Game_AD_Event() = default;
  Game_AD_Event(bool ret_, Game_AD_Type type_, std::string levelid_)
      : ret(ret_), type(type_), levelid(std::move(levelid_)) {}
};

}  // namespace hotfix
