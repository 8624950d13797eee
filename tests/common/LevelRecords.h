#pragma once
// Level records in a chosen state of play, as the board leaves them: regions completed in
// map order, and counts that are the tiles of those regions.
#include "puzzle/SArchiveMapData.h"

namespace testsupport {

// Completes the record's regions in map order until at least `tiles` of its tiles are done;
// every region when `tiles` is negative.
inline void completeRegions(smap::SArchiveMapData& record, int tiles) {
  record.cglist.clear();
  record.finishcount = 0;
  if (!record.am) return;
  for (const smap::SArchiveMapGroup& group : record.am->groups) {
    if (tiles >= 0 && record.finishcount >= tiles) break;
    record.cglist.push_back(group.id);
    record.finishcount += static_cast<int>(group.tiles.size());
  }
}

}  // namespace testsupport
