#pragma once
// The puzzle record of one level: its region map, the groups completed so far and the
// number puzzle of the group in play. Field order is the order the record file stores
// them in. `am` and `gamemap` are shared references, null when absent (`gamemap` is null
// while no group is in play).
#include <memory>
#include <vector>

#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveMap.h"

namespace smap {

struct SArchiveMapData {
  std::shared_ptr<SArchiveMap> am;
  std::vector<int> cglist;  // ids of the completed groups, in completion order
  int finishcount = 0;      // tiles in the completed groups
  int allcount = 0;         // tiles in all groups
  std::shared_ptr<SArchiveGameMap> gamemap;
};

}  // namespace smap
