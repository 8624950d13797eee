// tilepaint-puzzlegen: the puzzle map engine from the command line.
//   generate [--seed N] [--w W] [--h H] [--kind blocks|single|stripes|checkers] [--colours C]
//       builds a region, generates its puzzle with the game's level parameters and prints it
//       in the puzzle file format below, with the rectangles of the solution;
//   check FILE [--steps]
//       runs the fill check on a puzzle file and prints the verdict (and, with --steps, the
//       wrong covering it stopped at);
//   compare [--seed N] [--count C] [--first I] [--kind all|single|stripes|checkers]
//       runs the fill check and the plain enumeration (without a move budget) side by side
//       over the generator's move sequence on C heavy regions (12 x 14, 14 x 14 and 16 x 16,
//       single-colour or two-colour stripes and checkers; region I to I+C-1 of the seed),
//       prints one line per region and a summary, and exits with 1 when any result differs.
// Puzzle file: one line per row, top row first; each tile is a colour letter ('a' = palette
// id 1) followed by its number or '.', tiles separated by spaces; ".." is outside the region.
// It does not read pictures or record files.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle/SGameMapTools.h"
#include "puzzle/SMapManage.h"
#include "puzzle/SRandom.h"
#include "puzzle/TileTextAnswer.h"
#include "tests/puzzle/support/FillCheckComparison.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

namespace {

using namespace smap;

class SeededSource : public SRandomSource {
 public:
  explicit SeededSource(unsigned seed) : engine_(seed) {}
  int range(int min, int max) override {
    if (max <= min) return min;
    return min + static_cast<int>(engine_() % static_cast<unsigned>(max - min));
  }
  float range(float min, float max) override {
    return min + (max - min) * static_cast<float>(engine_()) / static_cast<float>(engine_.max());
  }

 private:
  std::mt19937 engine_;
};

std::string argAfter(int argc, char** argv, const std::string& name, const std::string& fallback) {
  for (int i = 0; i + 1 < argc; ++i) {
    if (argv[i] == name) return argv[i + 1];
  }
  return fallback;
}

bool hasFlag(int argc, char** argv, const std::string& name) {
  for (int i = 0; i < argc; ++i) {
    if (argv[i] == name) return true;
  }
  return false;
}

SArchiveMapGroup makeRegion(const std::string& kind, int w, int h, int colours, std::mt19937& rng) {
  std::vector<int> grid(static_cast<size_t>(w) * h, 1);
  auto at = [&](int x, int y) -> int& { return grid[static_cast<size_t>(y) * w + x]; };
  if (kind == "stripes") {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) at(x, y) = 1 + (x / 2) % 2;
    }
  } else if (kind == "checkers") {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) at(x, y) = 1 + (x / 2 + y / 2) % 2;
    }
  } else if (kind == "blocks") {
    for (int b = 0; b < 2 + w * h / 8; ++b) {
      const int bx = static_cast<int>(rng() % w), by = static_cast<int>(rng() % h);
      const int bw = 1 + static_cast<int>(rng() % (w - bx)), bh = 1 + static_cast<int>(rng() % (h - by));
      const int c = 1 + static_cast<int>(rng() % colours);
      for (int y = by; y < by + bh; ++y) {
        for (int x = bx; x < bx + bw; ++x) at(x, y) = c;
      }
    }
  }
  SArchiveMapGroup g;
  g.id = 1;
  g.w = w;
  g.h = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) g.tiles.emplace_back(x, y, at(x, y));
  }
  return g;
}

// The board's rectangle-count bounds with the game's constant level parameters.
void gameBounds(int tiles, int& mincount, int& maxcount) {
  const int q = tiles / 6;
  mincount = std::max(q + 1, 5);
  maxcount = std::min(static_cast<int>(static_cast<float>(q) * 1.5f), 15);
}

int generate(int argc, char** argv) {
  const unsigned seed = static_cast<unsigned>(std::stoul(argAfter(argc, argv, "--seed", "1")));
  const int w = std::stoi(argAfter(argc, argv, "--w", "9"));
  const int h = std::stoi(argAfter(argc, argv, "--h", "14"));
  const int colours = std::stoi(argAfter(argc, argv, "--colours", "3"));
  const std::string kind = argAfter(argc, argv, "--kind", "blocks");
  if (w < 1 || h < 1 || w > 64 || h > 64 || colours < 1 || colours > 26) {
    std::cerr << "puzzlegen: sizes run from 1 to 64, colours from 1 to 26\n";
    return 2;
  }
  std::mt19937 rng(seed);
  const SArchiveMapGroup region = makeRegion(kind, w, h, colours, rng);
  SRandom::setSource(std::make_shared<SeededSource>(seed));
  int mincount = 0, maxcount = 0;
  gameBounds(static_cast<int>(region.tiles.size()), mincount, maxcount);
  const auto puzzle = SMapManage::CreateArchiveGameMap(region, mincount, maxcount, 16, 3);
  if (!puzzle) {
    std::cout << "# no puzzle: every attempt failed the fill check\n";
    return 1;
  }
  std::vector<std::string> cells(static_cast<size_t>(w) * h, "..");
  std::vector<int> tips(static_cast<size_t>(w) * h, 0);
  for (const auto& t : puzzle->tiles) {
    std::string cell(1, static_cast<char>('a' + t.color - 1));
    cell += t.text > 0 ? std::to_string(t.text) : ".";
    cells[static_cast<size_t>(t.y) * w + t.x] = cell;
    tips[static_cast<size_t>(t.y) * w + t.x] = t.tips;
  }
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) std::printf("%s%-3s", x ? " " : "", cells[static_cast<size_t>(y) * w + x].c_str());
    std::printf("\n");
  }
  std::printf("# solution rectangles:\n");
  for (int y = h - 1; y >= 0; --y) {
    std::printf("#");
    for (int x = 0; x < w; ++x) std::printf(" %3d", tips[static_cast<size_t>(y) * w + x]);
    std::printf("\n");
  }
  return 0;
}

// Reads a puzzle file into a grid whose rectangles are known only by their numbers: each
// number tile stands for a rectangle of that many tiles of its colour, in scan order, which
// is all the check needs to know of it.
bool readPuzzle(const std::string& path, SGameMap& map, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::vector<std::string> row;
    for (std::string cell; words >> cell;) row.push_back(cell);
    if (!rows.empty() && row.size() != rows[0].size()) {
      error = "row " + std::to_string(rows.size() + 1) + " has " + std::to_string(row.size()) + " tiles, the first " +
              std::to_string(rows[0].size());
      return false;
    }
    rows.push_back(row);
  }
  if (rows.empty() || rows.size() > 64 || rows[0].size() > 64) {
    error = "a puzzle has 1 to 64 rows of 1 to 64 tiles";
    return false;
  }
  SArchiveMapGroup g;
  g.id = 1;
  g.h = static_cast<int>(rows.size());
  g.w = static_cast<int>(rows[0].size());
  std::vector<int> numbers(static_cast<size_t>(g.w) * g.h, 0);
  for (int y = 0; y < g.h; ++y) {
    for (int x = 0; x < g.w; ++x) {
      const std::string& cell = rows[static_cast<size_t>(g.h - 1 - y)][static_cast<size_t>(x)];
      if (cell == "..") continue;
      if (cell.size() < 2 || cell[0] < 'a' || cell[0] > 'z') {
        error = "tile \"" + cell + "\" at column " + std::to_string(x + 1) + " is neither a colour letter with a number or '.' nor \"..\"";
        return false;
      }
      g.tiles.emplace_back(x, y, cell[0] - 'a' + 1);
      if (cell[1] != '.') numbers[static_cast<size_t>(y) * g.w + x] = std::atoi(cell.c_str() + 1);
    }
  }
  map = SGameMapTools::CreateGameMap(g);
  for (int y = 0; y < map.h; ++y) {
    for (int x = 0; x < map.w; ++x) {
      const int n = numbers[static_cast<size_t>(y) * map.w + x];
      if (n <= 0) continue;
      SGameTile* t = &map.tiles[y][x];
      t->text = n;
      SGameTileGroup r;
      r.id = static_cast<int>(map.groups.size()) + 1;
      r.tiles.assign(static_cast<size_t>(n), t);  // stands in for the rectangle's n tiles
      map.groups.push_back(std::move(r));
    }
  }
  return true;
}

int check(int argc, char** argv) {
  SGameMap map;
  std::string error;
  if (!readPuzzle(argv[2], map, error)) {
    std::cerr << "puzzlegen: " << error << "\n";
    return 2;
  }
  TileTextAnswer answer;
  answer.verify(map);
  if (answer.isok) {
    std::printf("proved: all %d coverings agreeing with the numbers paint the picture right\n", answer.completeCount);
    return 0;
  }
  std::printf("not proved: after %d right coverings, one puts %zu rectangle(s) over other colours\n",
              answer.completeCount, answer.erroegroup.size());
  if (hasFlag(argc, argv, "--steps")) {
    for (size_t k = 0; k < answer.uselist.size(); ++k) {
      const TileText& c = answer.uselist[k];
      const SGameTile* t = map.groups[k].tiles.front();
      std::printf("  number %d at (%d, %d): columns %d-%d, rows %d-%d\n", t->text, t->x, t->y, c.sx, c.ex - 1, c.sy, c.ey - 1);
    }
  }
  return 1;
}

// The regions where the fill check's memory does most, and where the tests' budgeted plain
// check gives up.
struct HeavyKind {
  const char* name;
  smap_test::RegionKind kind;
  int w, h, colours;
};

std::vector<HeavyKind> heavyKinds(const std::string& filter) {
  const HeavyKind all[] = {
      {"single", smap_test::RegionKind::SingleColour, 12, 14, 1},
      {"single", smap_test::RegionKind::SingleColour, 14, 14, 1},
      {"single", smap_test::RegionKind::SingleColour, 16, 16, 1},
      {"stripes", smap_test::RegionKind::Stripes, 12, 14, 2},
      {"stripes", smap_test::RegionKind::Stripes, 14, 14, 2},
      {"stripes", smap_test::RegionKind::Stripes, 16, 16, 2},
      {"checkers", smap_test::RegionKind::Checkers, 12, 14, 2},
      {"checkers", smap_test::RegionKind::Checkers, 14, 14, 2},
      {"checkers", smap_test::RegionKind::Checkers, 16, 16, 2},
  };
  std::vector<HeavyKind> out;
  for (const HeavyKind& k : all) {
    if (filter == "all" || filter == k.name) out.push_back(k);
  }
  return out;
}

int compare(int argc, char** argv) {
  const std::uint64_t seed = std::stoull(argAfter(argc, argv, "--seed", "1"));
  const int count = std::stoi(argAfter(argc, argv, "--count", "9"));
  const int first = std::stoi(argAfter(argc, argv, "--first", "0"));
  const std::vector<HeavyKind> kinds = heavyKinds(argAfter(argc, argv, "--kind", "all"));
  if (kinds.empty() || count < 0 || first < 0) {
    std::cerr << "puzzlegen: compare takes --kind all, single, stripes or checkers, and counts of 0 or more\n";
    return 2;
  }
  std::map<std::string, int> comparedByKind;
  int regions = 0, checks = 0, differing = 0;
  for (int i = first; i < first + count; ++i) {
    const HeavyKind& k = kinds[static_cast<size_t>(i) % kinds.size()];
    // Each region has its own generator, so one region can be run again alone with --first.
    smap_test::SeededRandom rng(seed * 1000003u + static_cast<std::uint64_t>(i));
    const SArchiveMapGroup group = smap_test::randomGroup(rng, k.kind, k.w, k.h, k.colours);
    const std::uint64_t cutSeed = rng.next();
    const auto start = std::chrono::steady_clock::now();
    smap_test::FillCheckComparison comparison;
    comparison.run(group, cutSeed);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string label = std::string(k.name) + " " + std::to_string(k.w) + "x" + std::to_string(k.h);
    ++regions;
    ++comparedByKind[label];
    checks += comparison.checks;
    differing += !comparison.agrees();
    std::printf("region %d (%s, seed %llu): %s, %d check(s), %s, %llu plain moves, %.1f s\n", i, label.c_str(),
                static_cast<unsigned long long>(seed), comparison.agrees() ? "same" : "DIFFERENT", comparison.checks,
                comparison.passed ? "passed" : "not passed", static_cast<unsigned long long>(comparison.plainSteps),
                seconds);
    for (const std::string& d : comparison.differences) std::printf("  %s\n", d.c_str());
    std::fflush(stdout);
  }
  std::printf("summary: %d region(s), %d check(s), %d with a difference;", regions, checks, differing);
  for (const auto& [label, n] : comparedByKind) std::printf(" %s: %d;", label.c_str(), n);
  std::printf("\n");
  return differing > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "generate") return generate(argc, argv);
  if (command == "check" && argc > 2) return check(argc, argv);
  if (command == "compare") return compare(argc, argv);
  std::cerr << "usage: tilepaint-puzzlegen generate [--seed N] [--w W] [--h H] [--kind blocks|single|stripes|checkers] [--colours C]\n"
               "       tilepaint-puzzlegen check FILE [--steps]\n"
               "       tilepaint-puzzlegen compare [--seed N] [--count C] [--first I] [--kind all|single|stripes|checkers]\n";
  return 2;
}
