#pragma once
// The number-puzzle generator of one region group: cuts the region's coloured tiles into
// single-colour rectangles (each anchored at the lowest, then leftmost, free tile), puts a
// number on a random tile of each, and moves numbers until the fill check proves that every
// covering agreeing with the numbers paints the region right (at most 101 moves).
//
// Random draws of one Generate call, in order: the rectangle count; per anchor the area,
// one more draw for areas 5, 7, 11 and 13, then one per shape tried; one per rectangle for
// its first number position. The fill check and the number moves draw nothing.
#include "puzzle/SArchiveMapGroup.h"
#include "puzzle/SGameMap.h"

namespace smap {

class SGameMapTools {
 public:
  // The grid of a group's bounding box with the group's colours. Tile records outside the
  // box, or with a colour below 1, are left out; a box with a side of 0 or less, or of more
  // than kMaxGameMapTiles tiles, gives a grid without tiles. The limit is far above what the
  // region builder makes with the game's limits (12 x 14) and keeps the fill check's bit
  // masks within memory (they grow with the square of the box's area).
  static SGameMap CreateGameMap(const SArchiveMapGroup& group);
  static constexpr long long kMaxGameMapTiles = 64 * 64;

  // True when the map now holds a puzzle that passed the fill check.
  static bool Generate(SGameMap& map, int mincount, int maxcount, int maxvalue);
  // Replaces map.groups with a new cut.
  static void CutMap(SGameMap& map, int mincount, int maxcount, int maxvalue);
  // Numbers the rectangles 1..n and places each one's number.
  static void FillingMap(SGameMap& map);
};

}  // namespace smap
