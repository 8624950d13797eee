#pragma once
// The fill check of a generated number puzzle: it proves that every complete covering that
// agrees with the numbers (one candidate per rectangle, of its tile count, over its number
// tile, no overlaps, no other number covered) gives each rectangle only tiles of its own
// colour, or stops at the first covering that does not, in the order of the depth-first
// enumeration: rectangles in list order, candidates in list order. It does not ask for a
// unique solution and draws no random numbers.
//
// After `verify`:
//   isok           no wrong covering exists
//   completeCount  correct coverings met before the stop (all of them when isok), as a
//                  wrapping 32-bit count
//   erroegroup     the wrongly placed rectangles of the covering it stopped at, in order
//   marks          after a stop each tile of that covering carries its rectangle's id in
//                  `usetext`, each rectangle its placement in `useTileText` and its untried
//                  candidates in `tileTexts`; after a full run all `usetext` are 0, every
//                  `tileTexts` is empty and every `useTileText` unset.
// A map the generator cannot make (a rectangle id below 1, a number tile without a number,
// two rectangles sharing a number tile) fails the check with no wrong rectangle named and a
// count of 0. The search itself is TileCoverSearch.
#include <memory>
#include <vector>

#include "puzzle/SGameMap.h"
#include "puzzle/TileText.h"

namespace smap {

class TileCoverSearch;

class TileTextAnswer {
 public:
  TileTextAnswer();
  ~TileTextAnswer();
  TileTextAnswer(const TileTextAnswer&) = delete;
  TileTextAnswer& operator=(const TileTextAnswer&) = delete;

  bool isok = false;
  int completeCount = 0;
  std::vector<SGameTileGroup*> erroegroup;
  SGameMap* sgamemap = nullptr;
  int indexgroup = 0;
  bool run = true;
  std::vector<TileText> uselist;

  void verify(SGameMap& map);
  // Moves the number of the first wrong rectangle one tile on.
  void adjust();

  // Inner steps, on the map under test.
  void cleartext();
  void fillsteptext(const TileText& c, int id);
  void clearsteptext(const TileText& c);
  bool TileTextIsOK(const TileText& c, int color) const;
  // Fills erroegroup from uselist; true when no placement is wrong.
  bool answerIsOK();

 private:
  std::unique_ptr<TileCoverSearch> search_;  // kept between checks for its buffers
};

}  // namespace smap
