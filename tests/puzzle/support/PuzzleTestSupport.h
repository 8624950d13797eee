#pragma once
// Shared helpers of the puzzle tests and benchmarks: random sources that fix every draw,
// a log capture, and builders of pictures, region groups and puzzle grids.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/SArchiveMapGroup.h"
#include "puzzle/SGameMap.h"
#include "puzzle/SGameMapTools.h"
#include "puzzle/SLog.h"
#include "puzzle/SPixelPicture.h"
#include "puzzle/SRandom.h"

namespace smap_test {

// A deterministic generator with the shared generator's rules: int draws in [min, max),
// min for an empty or reversed range.
class SeededRandom : public smap::SRandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  int range(int min, int max) override {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
  }
  float range(float min, float max) override {
    return min + (max - min) * static_cast<float>(next() >> 40) / static_cast<float>(1 << 24);
  }
  std::uint64_t next() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// Answers int draws from a script, in order, and records every draw asked for. Past the
// end of the script it answers min and counts the overrun.
class ScriptedRandom : public smap::SRandomSource {
 public:
  struct Draw {
    int min, max;
  };
  explicit ScriptedRandom(std::vector<int> script) : script_(script.begin(), script.end()) {}
  int range(int min, int max) override {
    draws.push_back({min, max});
    if (script_.empty()) {
      ++overrun;
      return min;
    }
    const int v = script_.front();
    script_.pop_front();
    return v;
  }
  float range(float min, float) override { return min; }
  size_t left() const { return script_.size(); }

  std::vector<Draw> draws;
  int overrun = 0;

 private:
  std::deque<int> script_;
};

// Installs a source for its lifetime.
class UseRandom {
 public:
  explicit UseRandom(std::shared_ptr<smap::SRandomSource> s)
      : previous_(smap::SRandom::setSource(std::move(s))) {}
  ~UseRandom() { smap::SRandom::setSource(previous_); }
  UseRandom(const UseRandom&) = delete;
  UseRandom& operator=(const UseRandom&) = delete;

 private:
  std::shared_ptr<smap::SRandomSource> previous_;
};

// Collects the engine's log lines for its lifetime.
class CaptureLog {
 public:
  CaptureLog()
      : previous_(smap::SLog::setSink([this](const std::string& l) { lines.push_back(l); })) {}
  ~CaptureLog() { smap::SLog::setSink(previous_); }
  CaptureLog(const CaptureLog&) = delete;
  CaptureLog& operator=(const CaptureLog&) = delete;
  std::vector<std::string> lines;

 private:
  smap::SLog::Sink previous_;
};

inline smap::SColor opaque(float r, float g, float b) { return smap::SColor{r, g, b, 1.0f}; }

// A region group from rows of letters, the top row first as it reads: 'a' is palette id 1,
// 'b' id 2, ...; '.' is outside the region.
inline smap::SArchiveMapGroup groupFromRows(const std::vector<std::string>& rows, int id = 1) {
  smap::SArchiveMapGroup g;
  g.id = id;
  g.h = static_cast<int>(rows.size());
  g.w = rows.empty() ? 0 : static_cast<int>(rows[0].size());
  for (int y = 0; y < g.h; ++y) {
    const std::string& row = rows[g.h - 1 - y];
    for (int x = 0; x < g.w; ++x) {
      if (row[x] != '.') g.tiles.emplace_back(x, y, row[x] - 'a' + 1);
    }
  }
  return g;
}

inline smap::SGameMap mapFromRows(const std::vector<std::string>& rows) {
  return smap::SGameMapTools::CreateGameMap(groupFromRows(rows));
}

// Appends a rectangle with its tiles in cut order and its number on tile `numberAt`;
// ids follow list order.
inline smap::SGameTileGroup& addRect(smap::SGameMap& map, int x, int y, int w, int h,
                                     int numberAt) {
  smap::SGameTileGroup g;
  g.w = w;
  g.h = h;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) g.tiles.push_back(&map.tiles[j][i]);
  }
  g.id = static_cast<int>(map.groups.size()) + 1;
  g.index = numberAt;
  g.tiles[numberAt]->text = static_cast<int>(g.tiles.size());
  map.groups.push_back(std::move(g));
  return map.groups.back();
}

// Kinds of region used by the seeded tests and the benchmarks.
enum class RegionKind { Blocks, SingleColour, Stripes, Checkers, Holes };

// A region group of w x h: Blocks paints random rectangles of up to `colours` colours;
// Holes is single-coloured with some tiles left out.
inline smap::SArchiveMapGroup randomGroup(SeededRandom& rng, RegionKind kind, int w, int h,
                                          int colours = 3) {
  std::vector<int> grid(static_cast<size_t>(w) * h, 1);
  auto at = [&](int x, int y) -> int& { return grid[static_cast<size_t>(y) * w + x]; };
  switch (kind) {
    case RegionKind::SingleColour:
      break;
    case RegionKind::Stripes: {
      const int width = rng.range(1, 4);
      const bool vertical = rng.range(0, 2) == 0;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) at(x, y) = 1 + ((vertical ? x : y) / width) % 2;
      }
      break;
    }
    case RegionKind::Checkers: {
      const int size = rng.range(1, 4);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) at(x, y) = 1 + ((x / size + y / size) % 2);
      }
      break;
    }
    case RegionKind::Blocks: {
      const int blocks = rng.range(1, 2 + w * h / 8);
      for (int b = 0; b < blocks; ++b) {
        const int bx = rng.range(0, w), by = rng.range(0, h);
        const int bw = rng.range(1, w - bx + 1), bh = rng.range(1, h - by + 1);
        const int c = rng.range(1, colours + 1);
        for (int y = by; y < by + bh; ++y) {
          for (int x = bx; x < bx + bw; ++x) at(x, y) = c;
        }
      }
      break;
    }
    case RegionKind::Holes: {
      const int holes = rng.range(0, 1 + w * h / 6);
      for (int i = 0; i < holes; ++i) at(rng.range(0, w), rng.range(0, h)) = 0;
      break;
    }
  }
  smap::SArchiveMapGroup g;
  g.id = 1;
  g.w = w;
  g.h = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (at(x, y) > 0) g.tiles.emplace_back(x, y, at(x, y));
    }
  }
  return g;
}

// The rectangle-count bounds the board derives from a region's tile count with the game's
// constant level parameters (6 tiles per rectangle, 5 to 15 rectangles).
inline std::pair<int, int> gameCountBounds(int tiles) {
  const int q = tiles / 6;
  int mincount = q + 1;
  if (mincount < 5) mincount = 5;
  int maxcount = static_cast<int>(static_cast<float>(q) * 1.5f);
  if (maxcount > 15) maxcount = 15;
  return {mincount, maxcount};
}

// A picture of random flat blocks over a transparent or coloured ground.
inline smap::SPixelPicture randomPicture(SeededRandom& rng, int w, int h, int colours,
                                         bool transparentGround) {
  smap::SPixelPicture p(w, h);
  std::vector<smap::SColor> palette;
  for (int i = 0; i < colours; ++i) {
    palette.push_back(opaque(static_cast<float>(rng.range(0, 1000)) / 1000.0f,
                             static_cast<float>(rng.range(0, 1000)) / 1000.0f,
                             static_cast<float>(rng.range(0, 1000)) / 1000.0f));
  }
  const smap::SColor ground = transparentGround ? smap::SColor{} : palette[0];
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.setPixel(x, y, ground);
  }
  const int blocks = rng.range(1, 3 + w * h / 20);
  for (int b = 0; b < blocks; ++b) {
    const int bx = rng.range(0, w), by = rng.range(0, h);
    const int bw = rng.range(1, std::max(2, w / 2)), bh = rng.range(1, std::max(2, h / 2));
    const smap::SColor c = palette[static_cast<size_t>(rng.range(0, colours))];
    for (int y = by; y < std::min(h, by + bh); ++y) {
      for (int x = bx; x < std::min(w, bx + bw); ++x) p.setPixel(x, y, c);
    }
  }
  return p;
}

}  // namespace smap_test
