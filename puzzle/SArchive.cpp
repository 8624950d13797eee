// Region map and puzzle grid to records.
#include "puzzle/SArchive.h"

#include <memory>

#include "puzzle/SMapTools.h"

namespace smap {

// Flattens the builder's linked map and the generator's grid into value records that hold no
// pointers into either. For a region map, each element becomes a group, and each of its cells is
// scanned for coloured tiles, stored relative to the group's corner. For a puzzle, the rectangle
// ids are first written into the grid's tiles and then copied out with them.
SArchiveMap SArchive::CreateArchiveMap(const SMap& map) {
  SArchiveMap am;
  am.w = map.w;
  am.h = map.h;
  for (const SColor& c : map.colors) am.colors.push_back(CreateColor(c));
  for (const auto& element : map.elements) am.groups.push_back(CreateGroup(map, *element));
  // Replaces the element ids copied by CreateGroup, so that a group's id minus one is its index
  // even when the builder's ids have gaps.
  for (size_t i = 0; i < am.groups.size(); ++i) am.groups[i].id = static_cast<int>(i) + 1;
  return am;
}

SArchiveMapData SArchive::CreateArchiveMapData(SArchiveMap am) {
  SArchiveMapData data;
  int all = 0;
  // The tiles are summed here because the next step moves am away and leaves its groups unusable.
  for (const SArchiveMapGroup& g : am.groups) all += static_cast<int>(g.tiles.size());
  data.am = std::make_shared<SArchiveMap>(std::move(am));
  data.finishcount = 0;
  data.allcount = all;
  return data;
}

SArchiveGameMap SArchive::CreateArchiveGameMap(SGameMap& map) {
  SArchiveGameMap gm;
  gm.id = map.id;
  gm.x = map.x;
  gm.y = map.y;
  gm.w = map.w;
  gm.h = map.h;
  // Must run before the copy below, which reads t.group. The pointers lead into map.tiles, and
  // g.id is valid only once FillingMap has numbered the rectangles.
  for (SGameTileGroup& g : map.groups) {  // setgrouptips
    for (SGameTile* t : g.tiles) t->group = g.id;
  }
  for (const auto& row : map.tiles) {
    for (const SGameTile& t : row) {
      if (t.color > 0) gm.tiles.push_back(CreateGMTile(t.x, t.y, t.color, t.text, t.group));
    }
  }
  return gm;
}

SArchiveColor SArchive::CreateColor(const SColor& c) { return SArchiveColor(c.r, c.g, c.b, c.a); }

SArchiveMapGroup SArchive::CreateGroup(const SMap& map, const SMapGameElement& element) {
  SArchiveMapGroup g;
  g.id = element.id;
  g.x = element.sx;
  g.y = element.sy;
  g.w = element.ex - element.sx;
  g.h = element.ey - element.sy;
  for (const SCell* cell : element.cells) addAllTileInGroup(map, g, *cell);
  return g;
}

SArchiveMapTile SArchive::CreateTile(int x, int y, int color) { return SArchiveMapTile(x, y, color); }

void SArchive::addAllTileInGroup(const SMap& map, SArchiveMapGroup& group, const SCell& cell) {
  for (int y = cell.y; y < cell.y + cell.h; ++y) {
    for (int x = cell.x; x < cell.x + cell.w; ++x) {
      const SMapTile* t = SMapTools::getTile(map, x, y);
      if (t != nullptr && t->color > 0) group.tiles.push_back(CreateTile(x - group.x, y - group.y, t->color));
    }
  }
}

SArchiveGameMapTile SArchive::CreateGMTile(int x, int y, int color, int text, int tips) {
  return SArchiveGameMapTile(x, y, color, text, tips);
}

}  // namespace smap
