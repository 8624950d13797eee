// The fill check: resets, runs the search and leaves its result and marks on the map.
#include "puzzle/TileTextAnswer.h"

#include <cstdint>
#include <memory>

#include "puzzle/TileCoverSearch.h"

namespace smap {

TileTextAnswer::TileTextAnswer() : search_(std::make_unique<TileCoverSearch>()) {}
// Defined here because the header only forward-declares TileCoverSearch, and unique_ptr needs the
// complete type to delete it.
TileTextAnswer::~TileTextAnswer() = default;

void TileTextAnswer::verify(SGameMap& map) {
  sgamemap = &map;
  indexgroup = 0;
  completeCount = 0;
  uselist.clear();
  erroegroup.clear();
  // Works through sgamemap, so it comes after that assignment; it also comes before the early
  // return, so a rejected map carries no old marks.
  cleartext();
  run = true;

  for (SGameTileGroup& g : map.groups) {
    g.tileTexts.clear();
    g.useTileText.reset();
  }
  if (!search_->wellFormed(map)) {
    run = false;
    isok = false;
    return;
  }

  TileCoverSearch& search = *search_;
  search.run(map);
  // Wraps a large count instead of clamping it: 4294967297 becomes 1.
  completeCount = static_cast<int>(static_cast<std::uint32_t>(search.completeCount()));
  run = false;
  if (search.stopped()) {
    for (size_t k = 0; k < map.groups.size(); ++k) {
      SGameTileGroup& g = map.groups[k];
      const TileText& placed = search.tiling()[k];
      g.useTileText = placed;
      search.untried(static_cast<int>(k), g.tileTexts);
      // Pushed once per group in list order, because answerIsOK pairs uselist[k] with groups[k].
      uselist.push_back(placed);
      fillsteptext(placed, g.id);
    }
    indexgroup = static_cast<int>(map.groups.size());
    answerIsOK();
  } else {
    indexgroup = -1;
  }
  isok = erroegroup.empty();
}

void TileTextAnswer::adjust() {
  // erroegroup points into the groups of the map last verified, so that map must still exist and
  // its group list must not have been reallocated.
  if (!erroegroup.empty()) erroegroup.front()->filltext();
}

void TileTextAnswer::cleartext() {
  for (auto& row : sgamemap->tiles) {
    for (SGameTile& t : row) t.usetext = 0;
  }
}

void TileTextAnswer::fillsteptext(const TileText& c, int id) {
  // The end coordinates are exclusive: sx 1 and ex 3 mark columns 1 and 2.
  for (int y = c.sy; y < c.ey; ++y) {
    for (int x = c.sx; x < c.ex; ++x) sgamemap->tiles[y][x].usetext = id;
  }
}

void TileTextAnswer::clearsteptext(const TileText& c) { fillsteptext(c, 0); }

bool TileTextAnswer::TileTextIsOK(const TileText& c, int color) const {
  for (int y = c.sy; y < c.ey; ++y) {
    for (int x = c.sx; x < c.ex; ++x) {
      if (sgamemap->tiles[y][x].color != color) return false;
    }
  }
  return true;
}

bool TileTextAnswer::answerIsOK() {
  bool ok = true;
  for (size_t k = 0; k < uselist.size(); ++k) {
    SGameTileGroup& g = sgamemap->groups[k];
    // The first tile stands for the whole group's colour; a group without tiles is compared with
    // 0.
    const int color = g.tiles.empty() ? 0 : g.tiles.front()->color;
    if (!TileTextIsOK(uselist[k], color)) {
      erroegroup.push_back(&g);
      ok = false;
    }
  }
  return ok;
}

}  // namespace smap
