// Palette extraction. The match rule is the linear first-match search of getgetUseColorID;
// createTextureData gets the very same ids through an index, so that a large picture with
// many colours does not cost pixels x palette comparisons:
//  - a colour seen before gets the id it got then (entries are only ever appended, so the
//    first match of a colour can never change);
//  - a new colour is looked up in a grid of buckets a little wider than the tolerance, where
//    every entry that can match it lies in the 3 x 3 x 3 buckets around its own.
#include "puzzle/SMapTextureDataTools.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>

#include "puzzle/SLog.h"

namespace smap {
namespace {

bool matches(const SColor& entry, const SColor& c, float tolerance) {
  return std::fabs(entry.r - c.r) <= tolerance && std::fabs(entry.g - c.g) <= tolerance &&
         std::fabs(entry.b - c.b) <= tolerance;
}

bool isFinite(const SColor& c) {
  return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b);
}

struct Key3 {
  std::int64_t a, b, c;
  bool operator==(const Key3&) const = default;
};

struct Key3Hash {
  size_t operator()(const Key3& k) const {
    std::uint64_t h = static_cast<std::uint64_t>(k.a) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(k.b) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(k.c) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
    return static_cast<size_t>(h);
  }
};

std::int64_t floatBits(float v) {
  if (v == 0.0f) v = 0.0f;  // -0 and +0 match each other
  std::uint32_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

// Gives every opaque colour the id the linear first-match search would give it.
class PaletteIndex {
 public:
  PaletteIndex(std::vector<SColor>& palette, float tolerance)
      : palette_(palette), tolerance_(tolerance) {
    if (std::isnan(tolerance) || tolerance < 0.0f) {
      mode_ = Mode::NeverMatch;
    } else if (tolerance == 0.0f) {
      mode_ = Mode::ExactOnly;
    } else if (std::isfinite(tolerance)) {
      mode_ = Mode::Grid;
      bucket_ = static_cast<double>(tolerance) * 1.001;
    } else {
      mode_ = Mode::Linear;
    }
  }

  int idOf(const SColor& c) {
    if (mode_ == Mode::NeverMatch) return append(c);
    if (mode_ == Mode::Linear) return linear(c);
    // With a finite tolerance a colour with an infinite or NaN channel matches nothing.
    if (!isFinite(c)) return append(c);
    Key3 exact{floatBits(c.r), floatBits(c.g), floatBits(c.b)};
    if (auto it = seen_.find(exact); it != seen_.end()) return it->second;
    int id = mode_ == Mode::Grid ? searchGrid(c) : 0;
    if (id == 0) {
      id = append(c);
      if (mode_ == Mode::Grid) grid_[bucketOf(c)].push_back(id);
    }
    seen_.emplace(exact, id);
    return id;
  }

 private:
  enum class Mode { NeverMatch, ExactOnly, Grid, Linear };

  int append(const SColor& c) {
    palette_.push_back(SColor{c.r, c.g, c.b, 1.0f});
    return static_cast<int>(palette_.size()) - 1;
  }

  int linear(const SColor& c) {
    for (size_t i = 1; i < palette_.size(); ++i) {
      if (matches(palette_[i], c, tolerance_)) return static_cast<int>(i);
    }
    return append(c);
  }

  std::int64_t cellOf(float v) const {
    constexpr double kLimit = 1099511627776.0;  // 2^40: clamping keeps neighbours neighbours
    double q = std::floor(static_cast<double>(v) / bucket_);
    return static_cast<std::int64_t>(std::clamp(q, -kLimit, kLimit));
  }

  Key3 bucketOf(const SColor& c) const { return Key3{cellOf(c.r), cellOf(c.g), cellOf(c.b)}; }

  // The smallest matching id among the buckets around c's, or 0.
  int searchGrid(const SColor& c) const {
    Key3 k = bucketOf(c);
    int best = 0;
    for (std::int64_t da = -1; da <= 1; ++da) {
      for (std::int64_t db = -1; db <= 1; ++db) {
        for (std::int64_t dc = -1; dc <= 1; ++dc) {
          auto it = grid_.find(Key3{k.a + da, k.b + db, k.c + dc});
          if (it == grid_.end()) continue;
          for (int id : it->second) {  // ascending: the first match is the bucket's best
            if (best != 0 && id >= best) break;
            if (matches(palette_[id], c, tolerance_)) {
              best = id;
              break;
            }
          }
        }
      }
    }
    return best;
  }

  std::vector<SColor>& palette_;
  float tolerance_;
  Mode mode_ = Mode::Linear;
  double bucket_ = 1.0;
  std::unordered_map<Key3, int, Key3Hash> seen_;
  std::unordered_map<Key3, std::vector<int>, Key3Hash> grid_;
};

}  // namespace

SMapTextureData SMapTextureDataTools::createTextureData(const SPicture& picture, float tolerance,
                                                        float alpha) {
  SMapTextureData data;
  data.w = std::max(picture.width(), 0);
  data.h = std::max(picture.height(), 0);
  data.colorids.assign(data.h, std::vector<int>(data.w, 0));
  data.colors.push_back(SColor{0.0f, 0.0f, 0.0f, 0.0f});

  const std::vector<SColor> pixels = picture.getPixels();
  const size_t wanted = static_cast<size_t>(data.w) * static_cast<size_t>(data.h);
  if (pixels.size() < wanted) {
    SLog::write("puzzle picture: " + std::to_string(pixels.size()) + " pixels for " +
                std::to_string(data.w) + " x " + std::to_string(data.h) +
                "; the missing pixels count as transparent");
  }
  PaletteIndex index(data.colors, tolerance);
  for (int y = 0; y < data.h; ++y) {
    for (int x = 0; x < data.w; ++x) {
      const size_t i = static_cast<size_t>(y) * data.w + x;
      if (i >= pixels.size()) break;
      const SColor& c = pixels[i];
      // Not (a < alpha) rather than (a >= alpha): a NaN threshold or alpha counts as coloured,
      // as in the single-pixel search.
      data.colorids[y][x] = c.a < alpha ? 0 : index.idOf(c);
    }
  }
  return data;
}

int SMapTextureDataTools::getgetUseColorID(const SColor& c, std::vector<SColor>& palette,
                                           float tolerance, float alpha) {
  if (c.a < alpha) return 0;
  for (size_t i = 1; i < palette.size(); ++i) {
    if (matches(palette[i], c, tolerance)) return static_cast<int>(i);
  }
  palette.push_back(SColor{c.r, c.g, c.b, 1.0f});
  return static_cast<int>(palette.size()) - 1;
}

bool SMapTextureDataTools::compareColors(const SColor& a, const SColor& b, float tolerance) {
  return matches(a, b, tolerance);
}

}  // namespace smap
