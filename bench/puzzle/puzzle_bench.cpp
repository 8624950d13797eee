// Benchmarks of the puzzle map engine. Each benchmark times every region (or picture) of a
// fixed, seeded set on its own and reports the median and the maximum per region, in
// milliseconds, besides Google Benchmark's total per iteration:
//  - FillCheck/<fast|plain>/<case>: one check of a freshly numbered puzzle, the library's
//    check and the plain enumeration on the same puzzles; the plain run also counts the
//    puzzles on which the two disagree ("mismatches", always 0; `tilepaint-puzzlegen compare`
//    compares every result over whole move sequences on many more). The plain single-colour
//    cases take minutes; --benchmark_filter=fast leaves them out;
//  - CreateArchiveGameMap/<case>: one region's whole generation with the game's constant
//    level parameters (6 tiles per rectangle, areas below 16, 5 to 15 rectangles, 3 retries);
//  - CreateArchiveMap/<size>: a generated picture to its region map with the game's cut.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "puzzle/SGameMapTools.h"
#include "puzzle/SMapManage.h"
#include "puzzle/TileTextAnswer.h"
#include "tests/puzzle/support/FillCheckComparison.h"
#include "tests/puzzle/support/PlainTileTextAnswer.h"
#include "tests/puzzle/support/PuzzleTestSupport.h"

#ifdef PUZZLE_BENCH_HAVE_PNG
#include <png.h>
#endif

namespace {

using smap_test::RegionKind;
using smap_test::SeededRandom;
using Clock = std::chrono::steady_clock;

// The game's cut parameters.
constexpr float kTolerance = 0.03f;
constexpr float kAlpha = 0.5f;
constexpr int kMinCell = 3, kMaxCell = 9, kMaxH = 14, kMinCount = 40;
constexpr int kMaxText = 16, kRecount = 3;

// The steady clock never steps back, so an adjustment of the system time cannot make a duration
// negative.
double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy because it sorts. The median is the element at size / 2, the upper of the two
// middle ones for an even count: with 8 times it is index 4, the fifth smallest. Without times no
// counter is set, since back() needs an element.
void report(benchmark::State& state, std::vector<double> times) {
  if (times.empty()) return;
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["max_ms"] = times.back();
  state.counters["regions"] = static_cast<double>(times.size());
}

// ---- pictures -------------------------------------------------------------------------

#ifdef PUZZLE_BENCH_HAVE_PNG
bool loadPng(const std::string& path, smap::SPixelPicture& out) {
  // libpng's simplified reader wants the struct zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // Set between the two read calls, this makes libpng convert whatever the file holds to four
  // bytes per pixel. PNG_IMAGE_SIZE and the "* 4" indexing below both depend on it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> buffer(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without padding, as the index computation below assumes.
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) return false;
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  smap::SPixelPicture p(w, h);
  for (int row = 0; row < h; ++row) {  // PNG rows run top first, the picture's bottom first
    for (int x = 0; x < w; ++x) {
      const unsigned char* px = &buffer[(static_cast<size_t>(row) * w + x) * 4];
      // With h = 20, PNG row 0 lands on y = 19 and row 19 on y = 0. Bytes are scaled to 0..1, so
      // 255 becomes 1.0.
      p.setPixel(x, h - 1 - row,
                 smap::SColor{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f});
    }
  }
  // Assigned only after a complete read; on failure the caller's picture stays as it was.
  out = std::move(p);
  return true;
}
#endif

// The level pictures of the asset package, or generated ones of similar size.
const std::vector<smap::SPixelPicture>& levelPictures() {
  // Loaded once, on the first call; the returned reference stays valid until the program ends.
  static const std::vector<smap::SPixelPicture> pictures = [] {
    std::vector<smap::SPixelPicture> list;
#ifdef PUZZLE_BENCH_HAVE_PNG
    const std::filesystem::path dir = std::filesystem::path(TILEPAINT_ASSET_DIR) / "sprites";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(dir)) {
      for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (name.rfind("lv", 0) == 0 && e.path().extension() == ".png") files.push_back(e.path());
      }
    }
    // Directory order is unspecified, and a picture's position seeds its cut in pictureRegions, so
    // sorting keeps the regions the same from run to run. The order is by text: "lv10" comes
    // before "lv2".
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      smap::SPixelPicture p;
      // A file that cannot be read is left out, which moves the later pictures, and so their
      // seeds, down by one.
      if (loadPng(f.string(), p)) list.push_back(std::move(p));
    }
#endif
    // Reached without PNG support, without the sprite directory, or when no level picture could be
    // loaded.
    if (list.empty()) {
      SeededRandom rng(7);
      for (int i = 0; i < 12; ++i) {
        list.push_back(smap_test::randomPicture(rng, rng.range(16, 33), rng.range(16, 33), 6, true));
      }
    }
    return list;
  }();
  return pictures;
}

// ---- regions --------------------------------------------------------------------------

std::vector<smap::SArchiveMapGroup> pictureRegions(int maxw) {
  std::vector<smap::SArchiveMapGroup> groups;
  smap_test::CaptureLog quiet;
  for (size_t i = 0; i < levelPictures().size(); ++i) {
    // Each picture gets a generator of its own, so its cut does not depend on how many numbers the
    // pictures before it drew.
    smap_test::UseRandom use(std::make_shared<SeededRandom>(100 + i));
    smap::SArchiveMap am = smap::SMapManage::CreateArchiveMap(
        levelPictures()[i], kTolerance, kAlpha, kMinCell, kMaxCell, maxw, kMaxH, kMinCount);
    for (auto& g : am.groups) groups.push_back(std::move(g));
  }
  return groups;
}

// The seed mixes kind and size: 12 x 14 adds 12 * 13 + 14 = 170 to the kind's share. One generator
// serves the whole set, so its regions differ from each other, and a larger count only appends
// regions.
std::vector<smap::SArchiveMapGroup> syntheticRegions(RegionKind kind, int w, int h, int count) {
  std::vector<smap::SArchiveMapGroup> groups;
  SeededRandom rng(static_cast<std::uint64_t>(kind) * 97 + w * 13 + h);
  for (int i = 0; i < count; ++i) groups.push_back(smap_test::randomGroup(rng, kind, w, h, 2));
  return groups;
}

// The keys are the case names that the benchmarks look up with at(), which throws on an unknown
// one. registerAll makes the first call, so the pictures are loaded and cut before any benchmark
// runs, whatever the filter selects.
const std::map<std::string, std::vector<smap::SArchiveMapGroup>>& regionSets() {
  static const auto sets = [] {
    std::map<std::string, std::vector<smap::SArchiveMapGroup>> s;
    s["pictures_maxw9"] = pictureRegions(9);
    s["pictures_maxw12"] = pictureRegions(12);
    s["single_12x14"] = syntheticRegions(RegionKind::SingleColour, 12, 14, 1);
    s["single_14x14"] = syntheticRegions(RegionKind::SingleColour, 14, 14, 1);
    s["single_16x16"] = syntheticRegions(RegionKind::SingleColour, 16, 16, 1);
    s["stripes_12x14"] = syntheticRegions(RegionKind::Stripes, 12, 14, 8);
    s["checkers_12x14"] = syntheticRegions(RegionKind::Checkers, 12, 14, 8);
    s["strip_1x16"] = syntheticRegions(RegionKind::SingleColour, 1, 16, 1);
    s["strip_2x14"] = syntheticRegions(RegionKind::SingleColour, 2, 14, 1);
    s["strip_16x2"] = syntheticRegions(RegionKind::SingleColour, 16, 2, 1);
    return s;
  }();
  return sets;
}

// Seeds per region: a single-colour region is one region, but every seed cuts and numbers
// it anew.
int seedsFor(const std::vector<smap::SArchiveMapGroup>& set) {
  // The 8 striped regions give 8 * 4 = 32 runs, a lone single-colour region 1 * 24 = 24.
  return set.size() >= 8 ? 4 : 24;
}

// ---- fill check -----------------------------------------------------------------------

// Freshly cut and numbered puzzles of a region set, as the first check of Generate sees them.
std::vector<smap::SGameMap> numberedPuzzles(const std::string& name, int limit) {
  // The limit ends both loops, and puzzles are taken region by region, so a low limit leaves out
  // the later regions: "stripes_12x14" with limit 16 and 4 seeds uses only the first 4 of its 8
  // regions.
  std::vector<smap::SGameMap> maps;
  const auto& set = regionSets().at(name);
  const int seeds = seedsFor(set);
  for (size_t i = 0; i < set.size() && static_cast<int>(maps.size()) < limit; ++i) {
    for (int s = 0; s < seeds && static_cast<int>(maps.size()) < limit; ++s) {
      // A new map for every seed, because cutting and numbering write into it.
      smap::SGameMap map = smap::SGameMapTools::CreateGameMap(set[i]);
      auto [mincount, maxcount] = smap_test::gameCountBounds(static_cast<int>(set[i].tiles.size()));
      // Must be in place before the cut. Seeds per region stay far below 1000, so no two puzzles
      // of a set share one: region 2 with s = 3 gets 2003.
      smap_test::UseRandom use(std::make_shared<SeededRandom>(1000 * i + s));
      smap::SGameMapTools::CutMap(map, mincount, maxcount, kMaxText);
      smap::SGameMapTools::FillingMap(map);
      maps.push_back(std::move(map));
    }
  }
  return maps;
}

std::vector<int> indices(const smap::SGameMap& map, const std::vector<smap::SGameTileGroup*>& groups) {
  return smap_test::FillCheckComparison::groupIndices(map, groups);
}

template <bool kFast>
void BM_FillCheck(benchmark::State& state, const std::string& name, int limit) {
  // Built ahead of the state loop, so cutting and numbering count in neither the per-puzzle times
  // nor the library's total.
  std::vector<smap::SGameMap> maps = numberedPuzzles(name, limit);
  std::vector<double> times;
  std::uint64_t tilings = 0;
  int mismatches = 0;
  for (auto _ : state) {
    // Times and mismatches start over in each iteration, so the counters describe the last one
    // instead of adding up.
    times.clear();
    mismatches = 0;
    for (smap::SGameMap& map : maps) {
      const auto start = Clock::now();
      if constexpr (kFast) {
        smap::TileTextAnswer answer;
        answer.verify(map);
        tilings += static_cast<std::uint32_t>(answer.completeCount);
        times.push_back(msSince(start));
      } else {
        smap_test::PlainTileTextAnswer answer;
        answer.verify(map);
        // Taken before the comparison, which therefore stays out of the median and maximum; Google
        // Benchmark's total still includes it.
        times.push_back(msSince(start));
        tilings += static_cast<std::uint32_t>(answer.completeCount);
        // The plain results are copied out before the second check runs on the same map, so the
        // comparison does not rest on anything that check may change there.
        const std::vector<int> wrong = indices(map, answer.erroegroup);
        const bool isok = answer.isok;
        const int count = answer.completeCount;
        smap::TileTextAnswer fast;
        fast.verify(map);
        // The whole condition adds 0 or 1, so a puzzle that differs in several respects counts
        // once.
        mismatches += fast.isok != isok || fast.completeCount != count || indices(map, fast.erroegroup) != wrong;
      }
    }
  }
  // Makes the sum observable, so the checks that feed it cannot be optimised away.
  benchmark::DoNotOptimize(tilings);
  if (!kFast) state.counters["mismatches"] = mismatches;
  report(state, times);
}

// ---- generation -----------------------------------------------------------------------

void BM_CreateArchiveGameMap(benchmark::State& state, const std::string& name) {
  const auto& set = regionSets().at(name);
  const int seeds = seedsFor(set);
  std::vector<double> times;
  int failed = 0;
  for (auto _ : state) {
    times.clear();
    failed = 0;
    for (size_t i = 0; i < set.size(); ++i) {
      auto [mincount, maxcount] = smap_test::gameCountBounds(static_cast<int>(set[i].tiles.size()));
      for (int s = 0; s < seeds; ++s) {
        // Created before the clock starts, and seeded by region and s alone, so every iteration
        // generates from the same seeds.
        smap_test::UseRandom use(std::make_shared<SeededRandom>(7000 * i + s));
        const auto start = Clock::now();
        auto puzzle = smap::SMapManage::CreateArchiveGameMap(set[i], mincount, maxcount, kMaxText, kRecount);
        times.push_back(msSince(start));
        // A null result counts as failed, but its time has already been recorded, so failed
        // generations weigh on the median and maximum too.
        failed += puzzle == nullptr;
      }
    }
  }
  state.counters["failed"] = failed;
  report(state, times);
}

void BM_CreateArchiveMap(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  // The pictures depend on the size alone and are made before the state loop, so only their
  // cutting is measured.
  SeededRandom rng(static_cast<std::uint64_t>(size));
  std::vector<smap::SPixelPicture> pictures;
  for (int i = 0; i < 8; ++i) pictures.push_back(smap_test::randomPicture(rng, size, size, 6, true));
  smap_test::CaptureLog quiet;
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (size_t i = 0; i < pictures.size(); ++i) {
      smap_test::UseRandom use(std::make_shared<SeededRandom>(i));
      const auto start = Clock::now();
      smap::SArchiveMap am = smap::SMapManage::CreateArchiveMap(pictures[i], kTolerance, kAlpha, kMinCell,
                                                                kMaxCell, 12, kMaxH, kMinCount);
      times.push_back(msSince(start));
      benchmark::DoNotOptimize(am.groups.size());
    }
  }
  report(state, times);
}

void registerAll() {
  // CI's brief run (TILEPAINT_BENCH_BRIEF set): one iteration of one puzzle each, to show that
  // every case still runs.
  const bool brief = std::getenv("TILEPAINT_BENCH_BRIEF") != nullptr;
  // Used both for the number of puzzles and for the number of iterations.
  const auto runs = [brief](int n) { return brief ? 1 : n; };
  struct FillCase {
    const char* name;
    int limit;  // puzzles timed; the plain enumeration takes seconds on some
  };
  const FillCase fillCases[] = {
      {"pictures_maxw12", 200}, {"single_12x14", 8}, {"single_14x14", 6}, {"single_16x16", 4},
      {"stripes_12x14", 16},    {"checkers_12x14", 16}, {"strip_2x14", 16},
  };
  for (const FillCase& c : fillCases) {
    // The lambda runs later, from RunSpecifiedBenchmarks, when fillCases no longer exists, so it
    // holds copies of the case and of runs. The name inside the case points to a string literal,
    // which outlives both.
    benchmark::RegisterBenchmark(("FillCheck/fast/" + std::string(c.name)).c_str(),
                                 [c, runs](benchmark::State& s) { BM_FillCheck<true>(s, c.name, runs(c.limit)); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs(3));
    benchmark::RegisterBenchmark(("FillCheck/plain/" + std::string(c.name)).c_str(),
                                 [c, runs](benchmark::State& s) { BM_FillCheck<false>(s, c.name, runs(c.limit)); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  for (const auto& [name, set] : regionSets()) {
    // C++17 does not let a lambda capture a structured binding directly; the init capture makes an
    // owned copy of the name.
    benchmark::RegisterBenchmark(("CreateArchiveGameMap/" + name).c_str(),
                                 [name = name](benchmark::State& s) { BM_CreateArchiveGameMap(s, name); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(runs(2));
  }
  // No fixed iteration count here: the library chooses it from the measured time.
  benchmark::RegisterBenchmark("CreateArchiveMap", BM_CreateArchiveMap)
      ->Arg(16)
      ->Arg(32)
      ->Arg(64)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

// The cases are registered at run time because their names come from the region sets, and this
// must happen before RunSpecifiedBenchmarks picks what to run. Initialize reads the library's own
// flags, such as the filter.
int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
