#pragma once
// The stamina record, stored as "gametilidata": current and maximum stamina,
// the regeneration clock, the day's stamina advert count with its day stamp,
// and the unlimited flag.
#include <cstdint>
#include <optional>

#include "game/data/RecordTraits.h"
#include "game/data/TiliTime.h"

namespace hotfix {

struct Game_Tili {
  std::int32_t tili = 3;     // may stand above maxtili after a stamina advert
  std::int32_t maxtili = 3;  // regeneration and the daily refill stop here
  std::optional<TiliTime> time;      // regeneration clock; absent until the first load
  std::int32_t wxtlcount = 0;        // stamina adverts since the last daily reset
  std::optional<TiliTime> wxtltime;  // day stamp; absent until the first load
  bool haswx = false;                // unlimited stamina until the next daily reset

  bool operator==(const Game_Tili&) const = default;
};

template <>
struct RecordTraits<Game_Tili> {
  static constexpr std::string_view className = "hotfix.Game_Tili";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("tili", r.tili);
    v("maxtili", r.maxtili);
    v("time", r.time);
    v("wxtlcount", r.wxtlcount);
    v("wxtltime", r.wxtltime);
    v("haswx", r.haswx);
  }
};

}  // namespace hotfix
