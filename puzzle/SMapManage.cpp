// The facade: passes its arguments through unchanged.
#include "puzzle/SMapManage.h"

#include "puzzle/SArchive.h"
#include "puzzle/SGameMapTools.h"
#include "puzzle/SMapTextureDataTools.h"
#include "puzzle/SMapTools.h"

namespace smap {

// Chains the engine's stages so that callers handle only pictures and stored records. A picture is
// reduced to palette ids, cut and grouped into a map, and flattened into a record; the
// intermediate data ends with the call. A group of that record can later be turned into a puzzle
// by repeated generator attempts.
SArchiveMap SMapManage::CreateArchiveMap(const SPicture& picture, float tolerance, float alpha,
                                         int mincell, int maxcell, int maxw, int maxh,
                                         int mincount) {
  const SMapTextureData data = SMapTextureDataTools::createTextureData(picture, tolerance, alpha);
  const SMap map = SMapTools::CreateMap(data, mincell, maxcell, maxw, maxh, mincount);
  return SArchive::CreateArchiveMap(map);
}

SArchiveMapData SMapManage::CreateArchiveMapData(SArchiveMap am) {
  return SArchive::CreateArchiveMapData(std::move(am));
}

std::shared_ptr<SArchiveGameMap> SMapManage::CreateArchiveGameMap(const SArchiveMapGroup& group,
                                                                  int mincount, int maxcount,
                                                                  int maxvalue, int recount) {
  SGameMap map = SGameMapTools::CreateGameMap(group);
  // A recount of 2 gives three attempts, and a negative one still gives one, since the count is
  // tested after the attempt. The 64-bit counter keeps the + 1 from overflowing.
  for (long long attemptsLeft = static_cast<long long>(recount) + 1;;) {
    if (SGameMapTools::Generate(map, mincount, maxcount, maxvalue)) {
      return std::make_shared<SArchiveGameMap>(SArchive::CreateArchiveGameMap(map));
    }
    if (--attemptsLeft < 1) return nullptr;
  }
}

}  // namespace smap
