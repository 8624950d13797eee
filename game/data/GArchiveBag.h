#pragma once
// The pack progress record, stored as "bagdatas": one entry per picture pack,
// in order of creation.
#include "game/data/BagConfigData.h"
#include "game/data/RecordList.h"
#include "game/data/RecordTraits.h"

namespace hotfix {

struct GArchiveBag {
  RecordList<BagConfigData> baglist;

  bool operator==(const GArchiveBag&) const = default;
};

template <>
struct RecordTraits<GArchiveBag> {
  static constexpr std::string_view className = "hotfix.GArchiveBag";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("baglist", r.baglist);
  }
};

}  // namespace hotfix
