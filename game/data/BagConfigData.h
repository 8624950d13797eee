#pragma once
// The progress of one picture pack inside "bagdatas": which of its levels have
// been completed, in order of first completion.
#include <cstdint>

#include "game/data/RecordList.h"
#include "game/data/RecordTraits.h"

namespace hotfix {

struct BagConfigData {
  std::int32_t bagid = 0;
  std::int32_t buy = 0;        // stored only (2 for entries the store creates)
  std::int32_t maxcount = 36;  // stored only (the pack's level count for entries the store creates)
  std::int32_t opencount = 0;  // always the size of idlist
  RecordList<std::int32_t> idlist;  // level numbers, 1-based within the pack

  bool operator==(const BagConfigData&) const = default;
};

template <>
struct RecordTraits<BagConfigData> {
  static constexpr std::string_view className = "hotfix.BagConfigData";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("bagid", r.bagid);
    v("buy", r.buy);
    v("maxcount", r.maxcount);
    v("opencount", r.opencount);
    v("idlist", r.idlist);
  }
};

}  // namespace hotfix
