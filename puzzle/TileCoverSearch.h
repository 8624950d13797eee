#pragma once
// The search behind the fill check (TileTextAnswer): the depth-first enumeration of every
// complete tiling, rectangles in list order and each rectangle's candidates in list order,
// that stops at the first tiling with a wrongly coloured placement. It gives what the plain
// enumeration gives (the count of correct tilings met before the stop, and the tiling it
// stops at) while visiting far less:
//  - a rectangle's candidates under the current marks are its candidates on the empty map
//    that miss every covered tile, so all of them are computed once, as bit masks;
//  - a branch is cut as soon as some later rectangle has no candidate left or, when the
//    rectangles' sizes add up to every coverable tile, some uncovered tile can no longer be
//    covered: such a branch holds no complete tiling, so the enumeration would only pass
//    through it;
//  - what lies below a node depends only on the set of covered tiles (which also fixes how
//    many rectangles are placed), so the number of tilings below a fully searched node is
//    remembered by that set, and a node met again is settled at once.
// It needs a map whose rectangles have ids of 1 or more and number tiles that show a
// number and are not shared, as the generator makes them; `wellFormed` says whether the map
// is such. It only reads the map.
#include <cstdint>
#include <vector>

#include "puzzle/SGameMap.h"
#include "puzzle/TileText.h"

namespace smap {

class TileCoverSearch {
 public:
  explicit TileCoverSearch(const SGameMap& map);

  static bool wellFormed(const SGameMap& map);

  // Runs the enumeration. Afterwards: `stopped` says whether a wrong tiling was met;
  // `completeCount` is the number of correct complete tilings met before (all of them when
  // not stopped), modulo 2^64.
  void run();
  bool stopped() const { return stopped_; }
  std::uint64_t completeCount() const { return completeCount_; }
  // After a stop, per rectangle: the placement of the wrong tiling, and the candidates that
  // the enumeration had not tried yet for it.
  const std::vector<TileText>& tiling() const { return tiling_; }
  const std::vector<std::vector<TileText>>& untried() const { return untried_; }

  // Work done by the last run, for benchmarks: nodes entered and memo hits.
  std::uint64_t nodes() const { return nodes_; }
  std::uint64_t memoHits() const { return memoHits_; }

 private:
  struct Frame {
    int k;               // the rectangle this frame places
    bool wrong;          // a placement above it is wrong
    std::uint64_t count; // correct complete tilings below it met so far
    size_t boundsBase;   // live lists of rectangles k..n-1 in bounds_
    size_t coverBase;    // its covered set in covers_
    size_t pos;          // next live candidate of rectangle k
    int chosen;          // candidate being explored
  };

  const std::uint64_t* mask(int candidate) const { return &masks_[candidate * words_]; }
  bool pushChild(const Frame& parent, int candidate, const std::uint64_t* cover, bool wrong);
  void recordStop();

  const SGameMap& map_;
  int n_ = 0;
  int words_ = 1;
  std::vector<std::uint64_t> masks_;    // per candidate, words_ words
  std::vector<TileText> texts_;         // per candidate
  std::vector<bool> correct_;           // per candidate: all its tiles of the rectangle's colour
  std::vector<std::vector<int>> staticLists_;  // per rectangle: its candidates on the empty map
  std::vector<std::uint64_t> coverable_;       // union of all candidates
  bool exact_ = false;                  // the sizes add up to every coverable tile

  std::vector<Frame> stack_;
  std::vector<std::pair<size_t, size_t>> bounds_;  // live list [begin, end) in items_
  std::vector<int> items_;
  std::vector<std::uint64_t> covers_;
  std::vector<std::uint64_t> reach_;  // scratch: tiles the live candidates can still cover

  bool stopped_ = false;
  std::uint64_t completeCount_ = 0;
  std::vector<TileText> tiling_;
  std::vector<std::vector<TileText>> untried_;
  std::uint64_t nodes_ = 0;
  std::uint64_t memoHits_ = 0;
};

}  // namespace smap
