#pragma once
// The advert record, stored as "gameaddata": the levels unlocked by an advert,
// the levels opened by completing their predecessor, and how many adverts of
// each kind were watched (stored only). It only grows.
#include <cstdint>
#include <string>

#include "game/data/RecordList.h"
#include "game/data/RecordTraits.h"

namespace hotfix {

struct Game_AD {
  RecordList<std::string> adidlist;  // unlocked by a level advert, each once
  RecordList<std::string> lvidlist;  // opened by completion of the level before, each once
  std::uint32_t tiliADCount = 0;
  std::uint32_t levelADCount = 0;
  std::uint32_t tishiADCount = 0;
  std::uint32_t timeADCount = 0;

  bool operator==(const Game_AD&) const = default;
};

template <>
struct RecordTraits<Game_AD> {
  static constexpr std::string_view className = "hotfix.Game_AD";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("adidlist", r.adidlist);
    v("lvidlist", r.lvidlist);
    v("tiliADCount", r.tiliADCount);
    v("levelADCount", r.levelADCount);
    v("tishiADCount", r.tishiADCount);
    v("timeADCount", r.timeADCount);
  }
};

}  // namespace hotfix
