// The memoised, pruned enumeration of complete tilings.
#include "puzzle/TileCoverSearch.h"

#include <algorithm>
#include <bit>
#include <set>

namespace smap {
namespace {

// Remembers, by covered set, how many complete tilings lie below a fully searched node.
// Open addressing over fixed-width keys; when it is full it starts over, which only costs
// time.
class CoverMemo {
 public:
  explicit CoverMemo(int words) : words_(static_cast<size_t>(words)) { reset(size_t{1} << 12); }

  const std::uint64_t* find(const std::uint64_t* key) const {
    for (size_t slot = hash(key) & (capacity_ - 1);; slot = (slot + 1) & (capacity_ - 1)) {
      if (!used_[slot]) return nullptr;
      if (std::equal(key, key + words_, &keys_[slot * words_])) return &values_[slot];
    }
  }

  void insert(const std::uint64_t* key, std::uint64_t value) {
    if ((size_ + 1) * 2 > capacity_) {
      if (capacity_ >= kMaxSlots) {
        reset(capacity_);
      } else {
        grow();
      }
    }
    place(key, value);
  }

 private:
  static constexpr size_t kMaxSlots = size_t{1} << 20;

  size_t hash(const std::uint64_t* key) const {
    std::uint64_t h = 0x243F6A8885A308D3ull;
    for (size_t i = 0; i < words_; ++i) {
      h ^= key[i];
      h *= 0x9E3779B97F4A7C15ull;
      h ^= h >> 31;
    }
    return static_cast<size_t>(h);
  }

  void place(const std::uint64_t* key, std::uint64_t value) {
    size_t slot = hash(key) & (capacity_ - 1);
    while (used_[slot]) {
      if (std::equal(key, key + words_, &keys_[slot * words_])) {
        values_[slot] = value;
        return;
      }
      slot = (slot + 1) & (capacity_ - 1);
    }
    used_[slot] = 1;
    std::copy(key, key + words_, &keys_[slot * words_]);
    values_[slot] = value;
    ++size_;
  }

  void reset(size_t capacity) {
    capacity_ = capacity;
    size_ = 0;
    keys_.assign(capacity_ * words_, 0);
    values_.assign(capacity_, 0);
    used_.assign(capacity_, 0);
  }

  void grow() {
    std::vector<std::uint64_t> keys = std::move(keys_);
    std::vector<std::uint64_t> values = std::move(values_);
    std::vector<unsigned char> used = std::move(used_);
    const size_t old = capacity_;
    reset(capacity_ * 2);
    for (size_t s = 0; s < old; ++s) {
      if (used[s]) place(&keys[s * words_], values[s]);
    }
  }

  size_t words_;
  size_t capacity_ = 0;
  size_t size_ = 0;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint64_t> values_;
  std::vector<unsigned char> used_;
};

bool disjoint(const std::uint64_t* a, const std::uint64_t* b, int words) {
  for (int i = 0; i < words; ++i) {
    if (a[i] & b[i]) return false;
  }
  return true;
}

// True when every tile of the candidate has the colour.
bool allOfColour(const SGameMap& map, const TileText& c, int colour) {
  for (int y = c.sy; y < c.ey; ++y) {
    for (int x = c.sx; x < c.ex; ++x) {
      if (map.tiles[y][x].color != colour) return false;
    }
  }
  return true;
}

}  // namespace

TileCoverSearch::TileCoverSearch(const SGameMap& map) : map_(map) {
  n_ = static_cast<int>(map.groups.size());
  const int cells = map.w > 0 && map.h > 0 ? map.w * map.h : 0;
  words_ = std::max(1, (cells + 63) / 64);
  coverable_.assign(words_, 0);
  staticLists_.resize(n_);
  long long areas = 0;
  for (int k = 0; k < n_; ++k) {
    const SGameTileGroup& g = map.groups[k];
    areas += std::min(static_cast<int>(g.tiles.size()), 16);
    const int colour = g.tiles.empty() ? 0 : g.tiles.front()->color;
    for (const TileText& c : TileText::getTileTextList(g, map)) {
      const int id = static_cast<int>(texts_.size());
      texts_.push_back(c);
      correct_.push_back(allOfColour(map, c, colour));
      masks_.resize(masks_.size() + words_, 0);
      std::uint64_t* m = &masks_[static_cast<size_t>(id) * words_];
      for (int y = c.sy; y < c.ey; ++y) {
        for (int x = c.sx; x < c.ex; ++x) {
          const int bit = y * map.w + x;
          m[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
      }
      for (int i = 0; i < words_; ++i) coverable_[i] |= m[i];
      staticLists_[k].push_back(id);
    }
  }
  long long coverable = 0;
  for (std::uint64_t w : coverable_) coverable += std::popcount(w);
  exact_ = areas == coverable;
}

bool TileCoverSearch::wellFormed(const SGameMap& map) {
  std::set<const SGameTile*> numberTiles;
  for (const SGameTileGroup& g : map.groups) {
    if (g.id < 1) return false;
    if (g.tiles.empty()) continue;
    const SGameTile* t = g.getIndexGameTile();
    if (t == nullptr || t->text <= 0 || !numberTiles.insert(t).second) return false;
  }
  return true;
}

void TileCoverSearch::run() {
  stopped_ = false;
  completeCount_ = 0;
  tiling_.clear();
  untried_.clear();
  nodes_ = 0;
  memoHits_ = 0;
  stack_.clear();
  bounds_.clear();
  items_.clear();
  covers_.clear();

  if (n_ == 0) {  // the empty tiling is the one complete tiling, and it is correct
    completeCount_ = 1;
    return;
  }
  for (const auto& list : staticLists_) {
    if (list.empty()) return;
  }
  for (const auto& list : staticLists_) {
    const size_t begin = items_.size();
    items_.insert(items_.end(), list.begin(), list.end());
    bounds_.emplace_back(begin, items_.size());
  }
  covers_.assign(words_, 0);
  stack_.push_back(Frame{0, false, 0, 0, 0, 0, -1});
  ++nodes_;

  CoverMemo memo(words_);
  std::vector<std::uint64_t> child(words_);
  while (!stack_.empty()) {
    const size_t top = stack_.size() - 1;
    Frame& f = stack_[top];
    const auto [begin, end] = bounds_[f.boundsBase];
    if (f.pos == end - begin) {
      const std::uint64_t result = f.count;
      if (top > 0) memo.insert(&covers_[f.coverBase], result);
      items_.resize(begin);
      bounds_.resize(f.boundsBase);
      covers_.resize(f.coverBase);
      stack_.pop_back();
      if (stack_.empty()) {
        completeCount_ = result;
      } else {
        stack_.back().count += result;
      }
      continue;
    }
    const int c = items_[begin + f.pos++];
    f.chosen = c;
    const bool wrong = f.wrong || !correct_[c];
    if (f.k + 1 == n_) {
      if (wrong) {
        recordStop();
        return;
      }
      f.count += 1;
      continue;
    }
    const std::uint64_t* cover = &covers_[f.coverBase];
    const std::uint64_t* m = mask(c);
    for (int i = 0; i < words_; ++i) child[i] = cover[i] | m[i];
    if (const std::uint64_t* known = memo.find(child.data())) {
      ++memoHits_;
      // A remembered count belongs to a node searched to the end without a stop, so all its
      // tilings are correct; below a wrong placement only "none at all" settles the node.
      if (!wrong) {
        f.count += *known;
        continue;
      }
      if (*known == 0) continue;
    }
    if (!pushChild(f, c, child.data(), wrong)) memo.insert(child.data(), 0);
  }
}

bool TileCoverSearch::pushChild(const Frame& parent, int candidate, const std::uint64_t* cover,
                                bool wrong) {
  const int k = parent.k + 1;
  const size_t parentBounds = parent.boundsBase;
  const size_t boundsBase = bounds_.size();
  const size_t itemsBase = items_.size();
  const std::uint64_t* m = mask(candidate);
  std::vector<std::uint64_t>& reach = reach_;
  reach.assign(words_, 0);
  auto giveUp = [&] {
    bounds_.resize(boundsBase);
    items_.resize(itemsBase);
    return false;
  };
  for (int j = k; j < n_; ++j) {
    const auto [b, e] = bounds_[parentBounds + static_cast<size_t>(j - parent.k)];
    const size_t begin = items_.size();
    for (size_t i = b; i < e; ++i) {
      const int d = items_[i];
      const std::uint64_t* md = mask(d);
      if (!disjoint(md, m, words_)) continue;
      items_.push_back(d);
      for (int w = 0; w < words_; ++w) reach[w] |= md[w];
    }
    if (items_.size() == begin) return giveUp();
    bounds_.emplace_back(begin, items_.size());
  }
  if (exact_) {
    for (int w = 0; w < words_; ++w) {
      if (coverable_[w] & ~cover[w] & ~reach[w]) return giveUp();
    }
  }
  const size_t coverBase = covers_.size();
  covers_.insert(covers_.end(), cover, cover + words_);
  stack_.push_back(Frame{k, wrong, 0, boundsBase, coverBase, 0, -1});
  ++nodes_;
  return true;
}

void TileCoverSearch::recordStop() {
  stopped_ = true;
  completeCount_ = 0;
  tiling_.clear();
  untried_.clear();
  for (const Frame& f : stack_) {
    completeCount_ += f.count;
    tiling_.push_back(texts_[f.chosen]);
    const auto [begin, end] = bounds_[f.boundsBase];
    std::vector<TileText> rest;
    for (size_t i = begin + f.pos; i < end; ++i) rest.push_back(texts_[items_[i]]);
    untried_.push_back(std::move(rest));
  }
}

}  // namespace smap
