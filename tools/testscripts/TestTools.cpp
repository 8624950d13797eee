/*
 * Builds a blank map by handing the puzzle code's own builder an archive group with just its size
 * set.
 */
#include "tools/testscripts/TestTools.h"

#include "puzzle/SArchiveMapGroup.h"
#include "puzzle/SGameMapTools.h"

namespace hotfix {

smap::SGameMap TestTools::CreateGameMap(int w, int h) {
  smap::SArchiveMapGroup blank;
  blank.w = w;
  blank.h = h;
  smap::SGameMap map = smap::SGameMapTools::CreateGameMap(blank);
  map.w = w;
  map.h = h;
  return map;
}

}  // namespace hotfix
