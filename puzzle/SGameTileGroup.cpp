// The number moves of a puzzle rectangle.
#include "puzzle/SGameTileGroup.h"

#include "puzzle/SRandom.h"

namespace smap {

void SGameTileGroup::formattext(int gid) {
  id = gid;
  for (SGameTile* t : tiles) t->text = 0;
  index = SRandom::range(0, static_cast<int>(tiles.size()));
}

void SGameTileGroup::filltext() {
  const int count = static_cast<int>(tiles.size());
  index += 1;
  // >= rather than ==, and the lower bound: a random source that answered outside the range
  // asked for still leaves the number on a tile of the rectangle.
  if (index >= count || index < 0) index = 0;
  for (SGameTile* t : tiles) t->text = 0;
  if (count > 0) tiles[index]->text = count;
}

SGameTile* SGameTileGroup::getIndexGameTile() const {
  if (index < 0 || index >= static_cast<int>(tiles.size())) return nullptr;
  return tiles[index];
}

void SGameTileGroup::setUseTileText() {
  useTileText = tileTexts.front();
  tileTexts.erase(tileTexts.begin());
}

}  // namespace smap
