#pragma once
// Converters from the builder's region map and the generator's puzzle grid to the stored
// records. They keep no state and change nothing but the tiles' rectangle ids of a grid.
#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveMap.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SGameMap.h"
#include "puzzle/SMap.h"

namespace smap {

class SArchive {
 public:
  // Palette in palette order; groups in list order, numbered 1..n, each group's coloured
  // tiles cell by cell (cells in joining order, bottom row first inside a cell).
  static SArchiveMap CreateArchiveMap(const SMap& map);
  // A fresh record of the map: nothing completed, no puzzle in play.
  static SArchiveMapData CreateArchiveMapData(SArchiveMap am);
  // Writes each rectangle's id into its tiles, then stores the coloured tiles row by row.
  static SArchiveGameMap CreateArchiveGameMap(SGameMap& map);

  static SArchiveColor CreateColor(const SColor& c);
  static SArchiveMapGroup CreateGroup(const SMap& map, const SMapGameElement& element);
  static SArchiveMapTile CreateTile(int x, int y, int color);
  static void addAllTileInGroup(const SMap& map, SArchiveMapGroup& group, const SCell& cell);
  static SArchiveGameMapTile CreateGMTile(int x, int y, int color, int text, int tips);
};

}  // namespace smap
