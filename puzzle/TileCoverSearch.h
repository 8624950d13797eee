#pragma once
// The search behind the fill check (TileTextAnswer): the depth-first enumeration of every
// complete tiling, rectangles in list order and each rectangle's candidates in list order,
// that stops at the first tiling with a wrongly coloured placement. It gives what the plain
// enumeration gives (the count of correct tilings met before the stop, and the tiling it
// stops at) while visiting far less:
//  - a rectangle's candidates under the current marks are its candidates on the unmarked
//    map that miss every covered tile, so all of them are computed once, as bit masks, and
//    a placement only re-filters the later rectangles whose live candidates it overlaps;
//  - a branch is cut as soon as some later rectangle has no candidate left or, when the
//    rectangles' sizes add up to every coverable tile, some uncovered tile can no longer be
//    covered: such a branch holds no complete tiling, so the enumeration would only pass
//    through it;
//  - what lies below a node depends only on the set of covered tiles (which also fixes how
//    many rectangles are placed), so the number of tilings below a fully searched node is
//    remembered by that set, and a node met again is settled at once.
// It needs a map whose rectangles have ids of 1 or more and number tiles that show a
// number and are not shared, as the generator makes them (`wellFormed`), and whose
// `usetext` marks are all 0. It only reads the map. One object can run any number of
// searches and keeps its buffers between them; when only numbers moved since its last run
// (the generator's number moves), it recomputes only the candidates near them.
#include <bit>
#include <cstdint>
#include <vector>

#include "puzzle/SGameMap.h"
#include "puzzle/TileCoverMemo.h"
#include "puzzle/TileText.h"

namespace smap {

class TileCoverSearch {
 public:
  bool wellFormed(const SGameMap& map);

  // Afterwards: `stopped` says whether a wrong tiling was met; `completeCount` is the number
  // of correct complete tilings met before (all of them when not stopped), modulo 2^64.
  void run(const SGameMap& map);
  bool stopped() const { return stopped_; }
  std::uint64_t completeCount() const { return completeCount_; }
  // After a stop, per rectangle: its placement in the wrong tiling, and the candidates the
  // enumeration had not tried yet for it.
  const std::vector<TileText>& tiling() const { return tiling_; }
  void untried(int k, std::vector<TileText>& out) const;

  // Work done by the last run, for benchmarks: nodes entered and memo hits.
  std::uint64_t nodes() const { return nodes_; }
  std::uint64_t memoHits() const { return memoHits_; }

 private:
  struct GroupShape {
    int size, fx, fy, nx, ny;  // tile count, first tile, number tile (-1: none)
  };
  struct Frame {
    int k;               // the rectangle this frame places
    bool wrong;          // a placement above it is wrong
    std::uint64_t count; // correct complete tilings below it met so far
    size_t trailBase;    // live lists this frame's placement shortened, to put back
    size_t itemsBase;    // where the lists it filtered start in items_
    size_t coverBase;    // its covered set in covers_
    size_t pos;          // next live candidate of rectangle k
    int chosen;          // candidate being explored
  };
  // A live list as it was before a placement shortened it.
  struct Saved {
    int group;
    size_t begin, end;
  };

  void prepare(const SGameMap& map);
  bool reusable(const SGameMap& map);
  static GroupShape shapeOf(const SGameTileGroup& g);
  void takeSnapshot(const SGameMap& map);
  bool nearChange(const SGameTileGroup& g) const;
  void addCandidates(const SGameMap& map, int k);
  void appendByRows(const SGameMap& map, const SGameTileGroup& g, int colour);
  void prepareRows(const SGameMap& map);
  const std::uint64_t* colourRows(const SGameMap& map, int colour);
  template <int W>
  void search();
  template <int W>
  bool pushChild(int k, int candidate, const std::uint64_t* cover, bool wrong);
  template <int W>
  void undo(size_t trailBase);
  template <int W>
  bool clearReached(std::uint64_t* tiles, int j, int words) const;
  template <int W>
  void findNeighbours(bool all);
  void recordStop();

  int n_ = 0;
  int words_ = 1;
  // Candidates by id; rectangle k owns the ids from k * kSlab (the most placements a
  // rectangle of up to 16 tiles has) to listEnd_[k], in list order.
  static constexpr size_t kSlab = 80;
  size_t slabOf(int k) const { return static_cast<size_t>(k) * kSlab; }
  std::vector<std::uint64_t> masks_;   // per candidate, words_ words
  std::vector<TileText> texts_;        // per candidate
  std::vector<char> correct_;          // per candidate: all its tiles of the rectangle's colour
  std::vector<size_t> listEnd_;        // per rectangle
  std::vector<TileText> scratchTexts_;
  std::vector<char> scratchCorrect_;
  // What the candidates were computed from, to recompute only what a number move changed.
  bool snapshot_ = false;
  int snapW_ = 0, snapH_ = 0;
  std::vector<int> snapColour_, snapText_;
  std::vector<GroupShape> snapGroups_;
  std::vector<std::pair<int, int>> changedTiles_;
  std::vector<char> movedNumber_;
  std::vector<std::uint64_t> groupReach_;  // per rectangle: union of its candidates
  std::vector<std::uint64_t> coverable_;   // union of all candidates
  std::vector<std::uint64_t> overlaps_;  // n x n bits: rectangles whose reaches share a tile
  size_t rowWords_ = 1;                  // words per row of overlaps_
  // The rectangles after `k` whose reaches share a tile with k's: the only ones whose live
  // lists placing k can shorten.
  class LaterNeighbours {
   public:
    LaterNeighbours(const TileCoverSearch& s, int k)
        : row_(&s.overlaps_[static_cast<size_t>(k) * s.rowWords_]), words_(s.rowWords_),
          word_(static_cast<size_t>(k + 1) / 64) {
      bits_ = word_ < words_ ? row_[word_] & (~std::uint64_t{0} << ((k + 1) % 64)) : 0;
    }
    bool next(int& j) {
      while (bits_ == 0) {
        if (++word_ >= words_) return false;
        bits_ = row_[word_];
      }
      j = static_cast<int>(word_ * 64) + std::countr_zero(bits_);
      bits_ &= bits_ - 1;
      return true;
    }

   private:
    const std::uint64_t* row_;
    size_t words_, word_;
    std::uint64_t bits_ = 0;
  };
  std::vector<std::uint32_t> numberStamps_;  // per tile: run in which a number was met there
  std::uint32_t stampRun_ = 0;
  std::vector<char> recomputed_;         // per rectangle: candidates computed in this run
  struct Box {
    int x0, y0, x1, y1;  // right and top exclusive; empty when x0 > x1
  };
  std::vector<Box> reachBoxes_;  // per rectangle: the box around its candidates
  bool exact_ = false;                 // the sizes add up to every coverable tile
  // Maps up to 64 tiles wide, per row as bits: the open tiles (coloured, no number), and the
  // tiles of each colour asked for so far.
  std::vector<std::uint64_t> openRows_;
  std::vector<std::pair<int, size_t>> colourRowsAt_;
  std::vector<std::uint64_t> colourRows_;

  std::vector<Frame> stack_;
  // The live list of each rectangle under the current placements, [begin, end) in items_,
  // and the tiles it can still cover; a placement shortens only the lists it overlaps and
  // saves their old state on the trail.
  std::vector<std::pair<size_t, size_t>> live_;
  std::vector<std::uint64_t> liveReach_;
  std::vector<int> items_;
  std::vector<Saved> trail_;
  std::vector<std::uint64_t> trailReach_;
  std::vector<std::uint64_t> covers_;
  std::vector<std::uint64_t> child_;     // scratch
  std::vector<std::uint64_t> orphans_;   // scratch
  TileCoverMemo memo_;

  bool stopped_ = false;
  std::uint64_t completeCount_ = 0;
  std::vector<TileText> tiling_;
  std::uint64_t nodes_ = 0;
  std::uint64_t memoHits_ = 0;
};

}  // namespace smap
