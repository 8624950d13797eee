#pragma once
// One rectangle of a region's number puzzle: its tiles, which of them shows the number,
// and the fill check's working state for it.
#include <optional>
#include <vector>

#include "puzzle/SGameTile.h"
#include "puzzle/TileText.h"

namespace smap {

struct SGameTileGroup {
  int id = 0;  // 1-based position in SGameMap::groups, set when the numbers are placed
  int w = 0;
  int h = 0;
  // Bottom row first, left to right (a strip lengthened at its start keeps its line order);
  // the number moves through the tiles in this order.
  std::vector<SGameTile*> tiles;
  int index = 0;  // position in `tiles` of the number tile
  std::vector<TileText> tileTexts;     // the fill check's untried candidates
  std::optional<TileText> useTileText; // the candidate the fill check has placed

  // id = gid, every tile's number 0, and a random first number position (one draw).
  void formattext(int gid);
  // Moves the number one tile on (wrapping to the first tile) and writes it there.
  void filltext();
  SGameTile* getIndexGameTile() const;
  void setTileTexts(std::vector<TileText> list) { tileTexts = std::move(list); }
  bool hasTileText() const { return !tileTexts.empty(); }
  // Takes the first untried candidate; there must be one.
  void setUseTileText();
};

}  // namespace smap
