#pragma once
// The settings record, stored as "saved": volumes, the window flag and
// background colour of the settings dialog, the tutorial flag, and the levels
// completed so far (first completion order, each once).
#include <cstdint>
#include <string>

#include "game/data/RecordList.h"
#include "game/data/RecordTraits.h"

namespace hotfix {

struct GArchiveConfig {
  float sound1 = 1;  // music volume 0..1
  float sound2 = 1;  // effects volume 0..1
  bool window = true;
  std::string color = "#F3E5BC";  // background colour, an HTML colour text
  std::int32_t indexlv = 0;       // stored only
  std::string lastlevel;          // level most recently completed for the first time
  bool newplay = false;           // true once the tutorial is done
  RecordList<std::string> lvidlist;

  bool operator==(const GArchiveConfig&) const = default;
};

template <>
struct RecordTraits<GArchiveConfig> {
  static constexpr std::string_view className = "hotfix.GArchiveConfig";
  // A first completion appends the level's name to lvidlist and makes that same
  // string lastlevel, so the file holds it once: in place as lastlevel, by
  // reference from the list.
  static constexpr std::string_view sharedStrings[] = {"lastlevel", "lvidlist"};
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("sound1", r.sound1);
    v("sound2", r.sound2);
    v("window", r.window);
    v("color", r.color);
    v("indexlv", r.indexlv);
    v("lastlevel", r.lastlevel);
    v("newplay", r.newplay);
    v("lvidlist", r.lvidlist);
  }
};

}  // namespace hotfix
