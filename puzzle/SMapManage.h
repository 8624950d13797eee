#pragma once
// The one entry to the puzzle map engine: a level's picture to its region map and record,
// and a region group to its proved number puzzle. Synchronous, stateless between calls;
// every random draw goes through SRandom, the one log line through SLog.
#include <memory>

#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveMap.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SPicture.h"

namespace smap {

class SMapManage {
 public:
  // Palette extraction, cell cut, grouping and merging, then the stored map. A picture
  // narrower or lower than 2 pixels gives a map without groups.
  static SArchiveMap CreateArchiveMap(const SPicture& picture, float tolerance, float alpha,
                                      int mincell, int maxcell, int maxw, int maxh, int mincount);
  static SArchiveMapData CreateArchiveMapData(SArchiveMap am);
  // The number puzzle of one group: up to recount + 1 generator attempts (at least one) on
  // one grid; the first that passes the fill check is returned, null when all fail.
  static std::shared_ptr<SArchiveGameMap> CreateArchiveGameMap(const SArchiveMapGroup& group,
                                                               int mincount, int maxcount,
                                                               int maxvalue, int recount);
};

}  // namespace smap
