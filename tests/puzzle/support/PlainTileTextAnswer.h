#pragma once
// The fill check done plainly, step for step as the enumeration is described: candidate
// lists recomputed against the marks each time the search moves forward onto a rectangle,
// stepping back by rollback, no cut and no memory. The reference that the fast check in
// the library must agree with; slow on large single-colour regions.
#include <cstdint>
#include <vector>

#include "puzzle/SGameMap.h"
#include "puzzle/TileText.h"

namespace smap_test {

class PlainTileTextAnswer {
 public:
  bool isok = false;
  int completeCount = 0;
  std::vector<smap::SGameTileGroup*> erroegroup;
  smap::SGameMap* sgamemap = nullptr;
  int indexgroup = 0;
  bool run = true;
  std::vector<smap::TileText> uselist;
  std::uint64_t steps = 0;  // forward and backward moves of the last verify

  // Returns false (and leaves the result undefined) when more than maxSteps moves were
  // needed.
  bool verify(smap::SGameMap& map, std::uint64_t maxSteps = UINT64_MAX) {
    sgamemap = &map;
    indexgroup = 0;
    completeCount = 0;
    uselist.clear();
    erroegroup.clear();
    for (auto& row : map.tiles) {
      for (auto& t : row) t.usetext = 0;
    }
    run = true;
    steps = 0;
    std::uint32_t count = 0;
    while (run) {
      if (++steps > maxSteps) return false;
      if (indexgroup >= static_cast<int>(map.groups.size())) {
        if (answerIsOK()) {
          ++count;
          rollbackGroup();
        } else {
          run = false;
        }
        continue;
      }
      smap::SGameTileGroup& g = map.groups[indexgroup];
      std::vector<smap::TileText> list = smap::TileText::getTileTextList(g, map);
      if (list.empty()) {
        rollbackGroup();
        continue;
      }
      g.tileTexts = std::move(list);
      g.setUseTileText();
      uselist.push_back(*g.useTileText);
      mark(*g.useTileText, g.id);
      ++indexgroup;
    }
    completeCount = static_cast<int>(count);
    isok = erroegroup.empty();
    return true;
  }

 private:
  void mark(const smap::TileText& c, int id) {
    for (int y = c.sy; y < c.ey; ++y) {
      for (int x = c.sx; x < c.ex; ++x) sgamemap->tiles[y][x].usetext = id;
    }
  }

  bool answerIsOK() {
    bool ok = true;
    for (size_t k = 0; k < uselist.size(); ++k) {
      smap::SGameTileGroup& g = sgamemap->groups[k];
      const int colour = g.tiles.front()->color;
      const smap::TileText& c = uselist[k];
      bool same = true;
      for (int y = c.sy; y < c.ey; ++y) {
        for (int x = c.sx; x < c.ex; ++x) same = same && sgamemap->tiles[y][x].color == colour;
      }
      if (!same) {
        erroegroup.push_back(&g);
        ok = false;
      }
    }
    return ok;
  }

  void rollbackGroup() {
    smap::SGameTileGroup* g = nullptr;
    do {
      --indexgroup;
      if (indexgroup < 0) {
        run = false;
        return;
      }
      mark(uselist.back(), 0);
      uselist.pop_back();
      g = &sgamemap->groups[indexgroup];
    } while (!g->hasTileText());
    g->setUseTileText();
    uselist.push_back(*g->useTileText);
    mark(*g->useTileText, g->id);
    ++indexgroup;
  }
};

}  // namespace smap_test
