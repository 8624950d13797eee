#pragma once
// The library's fill check side by side with the plain enumeration over the move sequence
// of the generator on one region: cut and number with a seeded source, then check and move
// the first wrong number until the check passes or 101 moves are spent. After every check
// it compares what a caller can see: the verdict, the count, the wrong rectangles in order
// (the first is the one the move takes), every tile's mark, and after a stop the covering
// and each rectangle's untried candidates. Differences come back as text, so the tests and
// the command-line tool share one comparison; it asserts nothing itself and stops at the
// first check that differs.
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/SArchiveMapGroup.h"
#include "puzzle/SGameMap.h"
#include "puzzle/SGameMapTools.h"
#include "puzzle/TileTextAnswer.h"
#include "tests/puzzle/support/PlainTileTextAnswer.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace smap_test {

class FillCheckComparison {
 public:
  static constexpr int kMaxNumberMoves = 101;  // as Generate

  int checks = 0;             // checks compared
  bool withinBudget = true;   // false when the plain check ran out of moves (the rest is left out)
  bool passed = false;        // the verdict of the last check compared
  std::uint64_t plainSteps = 0;  // the plain check's moves, summed over the compared checks
  std::vector<std::string> differences;

  bool agrees() const { return differences.empty(); }

  // `seed` drives the cut and the number placement; `budget` bounds each plain check's moves.
  void run(const smap::SArchiveMapGroup& group, std::uint64_t seed, std::uint64_t budget = UINT64_MAX) {
    *this = FillCheckComparison();
    smap::SGameMap map = smap::SGameMapTools::CreateGameMap(group);
    const auto [mincount, maxcount] = gameCountBounds(static_cast<int>(group.tiles.size()));
    {
      UseRandom use(std::make_shared<SeededRandom>(seed));
      smap::SGameMapTools::CutMap(map, mincount, maxcount, 16);
      smap::SGameMapTools::FillingMap(map);
    }
    smap::TileTextAnswer fast;
    PlainTileTextAnswer plain;
    for (int move = 0; move <= kMaxNumberMoves; ++move) {
      if (!plain.verify(map, budget)) {
        withinBudget = false;
        return;
      }
      plainSteps += plain.steps;
      const std::vector<int> plainMarks = marks(map);
      std::vector<std::vector<smap::TileText>> plainUntried;
      for (const smap::SGameTileGroup& g : map.groups) plainUntried.push_back(g.tileTexts);
      fast.verify(map);
      ++checks;
      passed = fast.isok;
      compare(map, move, fast, plain, plainMarks, plainUntried);
      if (!agrees() || fast.isok) return;
      fast.adjust();
    }
  }

  static std::vector<int> marks(const smap::SGameMap& map) {
    std::vector<int> out;
    for (const auto& row : map.tiles) {
      for (const smap::SGameTile& t : row) out.push_back(t.usetext);
    }
    return out;
  }

  static std::vector<int> groupIndices(const smap::SGameMap& map, const std::vector<smap::SGameTileGroup*>& list) {
    std::vector<int> out;
    for (const smap::SGameTileGroup* g : list) out.push_back(static_cast<int>(g - map.groups.data()));
    return out;
  }

 private:
  void compare(const smap::SGameMap& map, int move, const smap::TileTextAnswer& fast, const PlainTileTextAnswer& plain,
               const std::vector<int>& plainMarks, const std::vector<std::vector<smap::TileText>>& plainUntried) {
    const std::string at = "check after " + std::to_string(move) + " move(s): ";
    if (fast.isok != plain.isok) {
      differences.push_back(at + "verdict " + std::to_string(fast.isok) + ", plain " + std::to_string(plain.isok));
    }
    if (fast.completeCount != plain.completeCount) {
      differences.push_back(at + "count " + std::to_string(fast.completeCount) + ", plain " +
                            std::to_string(plain.completeCount));
    }
    const std::vector<int> fastWrong = groupIndices(map, fast.erroegroup);
    const std::vector<int> plainWrong = groupIndices(map, plain.erroegroup);
    if (fastWrong != plainWrong) {
      differences.push_back(at + "wrong rectangles " + list(fastWrong) + ", plain " + list(plainWrong) +
                            " (the move takes the first)");
    }
    const std::vector<int> fastMarks = marks(map);
    for (size_t i = 0; i < fastMarks.size() && i < plainMarks.size(); ++i) {
      if (fastMarks[i] == plainMarks[i]) continue;
      differences.push_back(at + "mark of tile (" + std::to_string(static_cast<int>(i) % map.w) + ", " +
                            std::to_string(static_cast<int>(i) / map.w) + ") " + std::to_string(fastMarks[i]) +
                            ", plain " + std::to_string(plainMarks[i]));
      break;  // one tile tells; the rest usually follows from it
    }
    if (fast.isok || plain.isok) return;
    if (fast.uselist != plain.uselist) differences.push_back(at + "the covering stopped at differs");
    for (size_t k = 0; k < map.groups.size(); ++k) {
      if (map.groups[k].tileTexts != plainUntried[k]) {
        differences.push_back(at + "untried candidates of rectangle " + std::to_string(k) + " differ");
      }
    }
  }

  static std::string list(const std::vector<int>& v) {
    std::ostringstream out;
    out << '{';
    for (size_t i = 0; i < v.size(); ++i) out << (i ? " " : "") << v[i];
    out << '}';
    return out.str();
  }
};

}  // namespace smap_test
