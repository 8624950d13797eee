// The memoised, pruned enumeration of complete tilings.
#include "puzzle/TileCoverSearch.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>

#include "puzzle/TileCut.h"

namespace smap {
namespace {

// W words when W > 0, else `words`.
template <int W>
bool disjoint(const std::uint64_t* a, const std::uint64_t* b, int words) {
  if constexpr (W > 0) {
    std::uint64_t common = 0;
#pragma GCC unroll 4
    for (int i = 0; i < W; ++i) common |= a[i] & b[i];
    return common == 0;
  } else {
    for (int i = 0; i < words; ++i) {
      if (a[i] & b[i]) return false;
    }
    return true;
  }
}

// Sets `length` bits from bit `start` on.
void setRun(std::uint64_t* m, int start, int length) {
  while (length > 0) {
    const int word = start / 64, offset = start % 64;
    const int take = std::min(length, 64 - offset);
    const std::uint64_t run = take == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << take) - 1);
    m[word] |= run << offset;
    start += take;
    length -= take;
  }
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

bool TileCoverSearch::wellFormed(const SGameMap& map) {
  const size_t cells = map.w > 0 && map.h > 0 ? static_cast<size_t>(map.w) * map.h : 0;
  if (numberStamps_.size() < cells) numberStamps_.assign(cells, 0);
  if (++stampRun_ == 0) {  // wrapped: clear once
    std::fill(numberStamps_.begin(), numberStamps_.end(), 0);
    stampRun_ = 1;
  }
  for (const SGameTileGroup& g : map.groups) {
    if (g.id < 1) return false;
    if (g.tiles.empty()) continue;
    const SGameTile* t = g.getIndexGameTile();
    if (t == nullptr || t->text <= 0 || t->x < 0 || t->y < 0 || t->x >= map.w || t->y >= map.h) return false;
    std::uint32_t& stamp = numberStamps_[static_cast<size_t>(t->y) * map.w + t->x];
    if (stamp == stampRun_) return false;  // shared with an earlier rectangle
    stamp = stampRun_;
  }
  return true;
}

void TileCoverSearch::run(const SGameMap& map) {
  stopped_ = false;
  completeCount_ = 0;
  tiling_.clear();
  nodes_ = 0;
  memoHits_ = 0;
  prepare(map);
  if (n_ == 0) {  // the empty tiling is the one complete tiling, and it is correct
    completeCount_ = 1;
    return;
  }
  for (int k = 0; k < n_; ++k) {
    if (listEnd_[k] == slabOf(k)) return;  // a rectangle that fits nowhere
  }
  switch (words_) {
    case 1: search<1>(); break;
    case 2: search<2>(); break;
    case 3: search<3>(); break;
    case 4: search<4>(); break;
    default: search<0>(); break;
  }
}

void TileCoverSearch::prepare(const SGameMap& map) {
  const bool all = !reusable(map);
  recomputed_.assign(map.groups.size(), 0);
  if (all) {
    n_ = static_cast<int>(map.groups.size());
    const int cells = map.w > 0 && map.h > 0 ? map.w * map.h : 0;
    words_ = std::max(1, (cells + 63) / 64);
    const size_t slots = static_cast<size_t>(n_) * kSlab;
    texts_.assign(slots, TileText());
    correct_.assign(slots, 0);
    masks_.assign(slots * words_, 0);
    listEnd_.assign(static_cast<size_t>(n_), 0);
    groupReach_.assign(static_cast<size_t>(n_) * words_, 0);
    reachBoxes_.assign(static_cast<size_t>(n_), Box{});
    colourRowsAt_.clear();
    colourRows_.clear();
    prepareRows(map);
    for (int k = 0; k < n_; ++k) addCandidates(map, k);
    takeSnapshot(map);
  } else if (!changedTiles_.empty() || std::find(movedNumber_.begin(), movedNumber_.end(), 1) != movedNumber_.end()) {
    prepareRows(map);
    for (int k = 0; k < n_; ++k) {
      if (movedNumber_[k] || nearChange(map.groups[k])) {
        addCandidates(map, k);
        recomputed_[k] = 1;
      }
    }
  }

  coverable_.assign(words_, 0);
  long long areas = 0;
  for (int k = 0; k < n_; ++k) {
    areas += std::min(static_cast<int>(map.groups[k].tiles.size()), 16);
    const std::uint64_t* reach = &groupReach_[static_cast<size_t>(k) * words_];
    for (int w = 0; w < words_; ++w) coverable_[w] |= reach[w];
  }
  long long coverable = 0;
  for (std::uint64_t w : coverable_) coverable += std::popcount(w);
  exact_ = areas == coverable;
  switch (words_) {
    case 1: findNeighbours<1>(all); break;
    case 2: findNeighbours<2>(all); break;
    case 3: findNeighbours<3>(all); break;
    case 4: findNeighbours<4>(all); break;
    default: findNeighbours<0>(all); break;
  }
}

// The candidates depend on the map's size and colours, each rectangle's tile count, first
// tile and number tile, and where numbers stand. When only numbers moved since the last
// run, only the rectangles whose candidates could hold a changed tile are computed again.
bool TileCoverSearch::reusable(const SGameMap& map) {
  changedTiles_.clear();
  movedNumber_.assign(map.groups.size(), 0);
  if (!snapshot_ || map.w != snapW_ || map.h != snapH_ || map.groups.size() != snapGroups_.size() ||
      static_cast<int>(map.tiles.size()) != map.h) {
    return false;
  }
  size_t i = 0;
  for (const auto& row : map.tiles) {
    for (const SGameTile& t : row) {
      if (t.color != snapColour_[i]) return false;
      if (t.text != snapText_[i]) {
        changedTiles_.push_back({t.x, t.y});
        snapText_[i] = t.text;
      }
      ++i;
    }
  }
  for (size_t k = 0; k < map.groups.size(); ++k) {
    const GroupShape now = shapeOf(map.groups[k]);
    const GroupShape then = snapGroups_[k];
    if (now.size != then.size || now.fx != then.fx || now.fy != then.fy) return false;
    movedNumber_[k] = now.nx != then.nx || now.ny != then.ny;
    snapGroups_[k] = now;
  }
  return true;
}

TileCoverSearch::GroupShape TileCoverSearch::shapeOf(const SGameTileGroup& g) {
  GroupShape s{static_cast<int>(g.tiles.size()), -1, -1, -1, -1};
  if (!g.tiles.empty()) {
    s.fx = g.tiles.front()->x;
    s.fy = g.tiles.front()->y;
  }
  if (const SGameTile* t = g.getIndexGameTile()) {
    s.nx = t->x;
    s.ny = t->y;
  }
  return s;
}

void TileCoverSearch::takeSnapshot(const SGameMap& map) {
  snapshot_ = static_cast<int>(map.tiles.size()) == map.h;
  snapW_ = map.w;
  snapH_ = map.h;
  snapColour_.clear();
  snapText_.clear();
  for (const auto& row : map.tiles) {
    for (const SGameTile& t : row) {
      snapColour_.push_back(t.color);
      snapText_.push_back(t.text);
    }
  }
  snapGroups_.clear();
  for (const SGameTileGroup& g : map.groups) snapGroups_.push_back(shapeOf(g));
}

// Whether a changed tile could lie in a candidate of g: a candidate holds the number tile,
// so both fit in a box of the rectangle's size.
bool TileCoverSearch::nearChange(const SGameTileGroup& g) const {
  const int area = std::min(static_cast<int>(g.tiles.size()), 16);
  const SGameTile* t = g.getIndexGameTile();
  if (area <= 1 || t == nullptr) return false;  // a single tile takes its number tile untested
  for (const auto& [x, y] : changedTiles_) {
    if ((std::abs(x - t->x) + 1) * (std::abs(y - t->y) + 1) <= area) return true;
  }
  return false;
}

// Rectangles overlap when some candidates of theirs do: their reach boxes meet and their
// reaches share a tile. Only the pairs of rectangles computed again are looked at again.
template <int W>
void TileCoverSearch::findNeighbours(bool all) {
  const int words = W > 0 ? W : words_;
  const size_t rowWords = (static_cast<size_t>(n_) + 63) / 64;
  rowWords_ = rowWords;
  if (all) overlaps_.assign(static_cast<size_t>(n_) * rowWords, 0);
  auto overlap = [&](int k, int j) {
    const Box& a = reachBoxes_[k];
    const Box& b = reachBoxes_[j];
    if (b.x0 >= a.x1 || b.x1 <= a.x0 || b.y0 >= a.y1 || b.y1 <= a.y0) return false;
    return !disjoint<W>(&groupReach_[static_cast<size_t>(k) * words], &groupReach_[static_cast<size_t>(j) * words], words);
  };
  auto bit = [&](int k, int j) -> std::uint64_t& {
    return overlaps_[static_cast<size_t>(k) * rowWords + static_cast<size_t>(j) / 64];
  };
  for (int k = 0; k < n_; ++k) {
    if (!all && !recomputed_[k]) continue;
    if (!all) {  // forget k's old overlaps, both ways
      std::uint64_t* row = &overlaps_[static_cast<size_t>(k) * rowWords];
      for (size_t w = 0; w < rowWords; ++w) {
        for (std::uint64_t bits = row[w]; bits != 0; bits &= bits - 1) {
          const int j = static_cast<int>(w * 64) + std::countr_zero(bits);
          bit(j, k) &= ~(std::uint64_t{1} << (k % 64));
        }
        row[w] = 0;
      }
    }
    for (int j = all ? k + 1 : 0; j < n_; ++j) {
      if (j == k || !overlap(k, j)) continue;
      bit(k, j) |= std::uint64_t{1} << (j % 64);
      bit(j, k) |= std::uint64_t{1} << (k % 64);
    }
  }
}

void TileCoverSearch::addCandidates(const SGameMap& map, int k) {
  const SGameTileGroup& g = map.groups[k];
  const int colour = g.tiles.empty() ? 0 : g.tiles.front()->color;
  scratchTexts_.clear();
  scratchCorrect_.clear();
  if (map.w <= 64) {
    appendByRows(map, g, colour);
  } else {
    TileText::appendTileTextList(g, map, scratchTexts_);
    for (const TileText& c : scratchTexts_) scratchCorrect_.push_back(allOfColour(map, c, colour));
  }
  std::uint64_t* reach = &groupReach_[static_cast<size_t>(k) * words_];
  std::fill_n(reach, words_, 0);
  Box& box = reachBoxes_[k];
  box = Box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  const size_t first = slabOf(k);
  for (size_t i = 0; i < scratchTexts_.size(); ++i) {
    const TileText& c = scratchTexts_[i];
    texts_[first + i] = c;
    correct_[first + i] = scratchCorrect_[i];
    box = Box{std::min(box.x0, c.sx), std::min(box.y0, c.sy), std::max(box.x1, c.ex), std::max(box.y1, c.ey)};
    std::uint64_t* m = &masks_[(first + i) * words_];
    std::fill_n(m, words_, 0);
    for (int y = c.sy; y < c.ey; ++y) setRun(m, y * map.w + c.sx, c.ex - c.sx);
    for (int w = 0; w < words_; ++w) reach[w] |= m[w];
  }
  listEnd_[k] = first + scratchTexts_.size();
}

// TileText::getTileTextList on an unmarked map, row by row instead of tile by tile: the same
// placements in the same order, for maps up to 64 tiles wide.
void TileCoverSearch::appendByRows(const SGameMap& map, const SGameTileGroup& g, int colour) {
  const int n = std::min(static_cast<int>(g.tiles.size()), 16);
  const SGameTile* t = n > 0 ? g.getIndexGameTile() : nullptr;
  if (t == nullptr) return;
  const std::uint64_t* same = colourRows(map, colour);
  if (n == 1) {  // taken without a fit test
    scratchTexts_.emplace_back(t->x, t->y, t->x + 1, t->y + 1);
    scratchCorrect_.push_back(t->color == colour);
    return;
  }
  for (const TileCut& shape : TileCut::shapeList(n)) {
    const int W = shape.x, H = shape.y;
    // Bottom-left corners from t - (W - 1, H - 1) to t, rows upward, each row rightward,
    // clipped to the map.
    const int x0 = std::max(t->x - W + 1, 0), x1 = std::min(t->x, map.w - W);
    const int y0 = std::max(t->y - H + 1, 0), y1 = std::min(t->y, map.h - H);
    for (int sy = y0; sy <= y1; ++sy) {
      for (int sx = x0; sx <= x1; ++sx) {
        const std::uint64_t row = ((std::uint64_t{1} << W) - 1) << sx;
        bool fits = true, right = true;
        for (int y = sy; y < sy + H && fits; ++y) {
          const std::uint64_t open = openRows_[y] | (y == t->y ? std::uint64_t{1} << t->x : 0);
          fits = (open & row) == row;
          right = right && (same[y] & row) == row;
        }
        if (!fits) continue;
        scratchTexts_.emplace_back(sx, sy, sx + W, sy + H);
        scratchCorrect_.push_back(right);
      }
    }
  }
}

void TileCoverSearch::prepareRows(const SGameMap& map) {
  openRows_.assign(static_cast<size_t>(map.h), 0);
  if (map.w > 64) return;
  for (int y = 0; y < map.h; ++y) {
    for (int x = 0; x < map.w; ++x) {
      const SGameTile& t = map.tiles[y][x];
      if (t.color != 0 && t.text <= 0) openRows_[y] |= std::uint64_t{1} << x;
    }
  }
}

const std::uint64_t* TileCoverSearch::colourRows(const SGameMap& map, int colour) {
  for (const auto& [c, at] : colourRowsAt_) {
    if (c == colour) return &colourRows_[at];
  }
  const size_t at = colourRows_.size();
  colourRows_.resize(at + static_cast<size_t>(map.h), 0);
  for (int y = 0; y < map.h; ++y) {
    for (int x = 0; x < map.w; ++x) {
      if (map.tiles[y][x].color == colour) colourRows_[at + y] |= std::uint64_t{1} << x;
    }
  }
  colourRowsAt_.emplace_back(colour, at);
  return &colourRows_[at];
}

// W is the key width in words when known at compile time (the loops over words then
// unroll), 0 for any other width.
template <int W>
void TileCoverSearch::search() {
  const int words = W > 0 ? W : words_;
  stack_.clear();
  items_.clear();
  live_.clear();
  trail_.clear();
  trailReach_.clear();
  for (int k = 0; k < n_; ++k) {
    const size_t begin = items_.size();
    for (size_t c = slabOf(k); c < listEnd_[k]; ++c) items_.push_back(static_cast<int>(c));
    live_.emplace_back(begin, items_.size());
  }
  liveReach_ = groupReach_;
  covers_.assign(words, 0);
  memo_.begin(words);
  child_.assign(words, 0);
  stack_.push_back(Frame{0, false, 0, 0, items_.size(), 0, 0, -1});
  ++nodes_;

  while (!stack_.empty()) {
    Frame& f = stack_.back();
    const auto [begin, end] = live_[f.k];
    if (f.pos == end - begin) {
      const std::uint64_t result = f.count;
      if (stack_.size() > 1) memo_.insert(&covers_[f.coverBase], result);
      undo<W>(f.trailBase);
      items_.resize(f.itemsBase);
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
    const std::uint64_t* m = &masks_[static_cast<size_t>(c) * words];
    for (int i = 0; i < words; ++i) child_[i] = cover[i] | m[i];
    if (const std::uint64_t* known = memo_.find(child_.data())) {
      ++memoHits_;
      // A remembered count belongs to a node searched to the end without a stop, so all its
      // tilings are correct; below a wrong placement only "none at all" settles the node.
      if (!wrong) {
        f.count += *known;
        continue;
      }
      if (*known == 0) continue;
    }
    if (!pushChild<W>(f.k + 1, c, child_.data(), wrong)) memo_.insert(child_.data(), 0);
  }
}

template <int W>
bool TileCoverSearch::pushChild(int k, int candidate, const std::uint64_t* cover, bool wrong) {
  const int words = W > 0 ? W : words_;
  const size_t trailBase = trail_.size();
  const size_t itemsBase = items_.size();
  const std::uint64_t* m = &masks_[static_cast<size_t>(candidate) * words];
  // Tiles that may have lost their last remaining candidate: those the placed rectangle
  // could reach (it no longer counts), which only its neighbours can reach, and those that
  // shortened lists no longer reach.
  if (W == 0) orphans_.assign(2 * static_cast<size_t>(words), 0);
  std::uint64_t local[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  std::uint64_t* placedOrphans = W > 0 ? local : orphans_.data();
  std::uint64_t* lostOrphans = placedOrphans + words;
  const std::uint64_t* placedReach = &liveReach_[static_cast<size_t>(k - 1) * words];
#pragma GCC unroll 4
  for (int w = 0; w < words; ++w) placedOrphans[w] = placedReach[w];
  auto giveUp = [&] {
    undo<W>(trailBase);
    items_.resize(itemsBase);
    return false;
  };
  // Only rectangles whose candidates can overlap the placed rectangle's can lose any.
  LaterNeighbours filtered(*this, k - 1);
  for (int j; filtered.next(j);) {
    std::uint64_t* reach = &liveReach_[static_cast<size_t>(j) * words];
    if (disjoint<W>(reach, m, words)) continue;  // no live candidate of j overlaps the placement
    const auto [b, e] = live_[j];
    trail_.push_back(Saved{j, b, e});
#pragma GCC unroll 4
    for (int w = 0; w < words; ++w) trailReach_.push_back(reach[w]);
    const std::uint64_t* old = &trailReach_[trailReach_.size() - words];
    std::fill_n(reach, words, 0);
    const size_t begin = items_.size();
    for (size_t i = b; i < e; ++i) {
      const int d = items_[i];
      const std::uint64_t* md = &masks_[static_cast<size_t>(d) * words];
      if (!disjoint<W>(md, m, words)) continue;
      items_.push_back(d);
#pragma GCC unroll 4
      for (int w = 0; w < words; ++w) reach[w] |= md[w];
    }
    live_[j] = {begin, items_.size()};
    if (items_.size() == begin) return giveUp();
#pragma GCC unroll 4
    for (int w = 0; w < words; ++w) lostOrphans[w] |= old[w] & ~reach[w];
  }
  if (exact_) {
    bool placedLeft = false, lostLeft = false;
#pragma GCC unroll 4
    for (int w = 0; w < words; ++w) {
      const std::uint64_t open = coverable_[w] & ~cover[w];
      placedOrphans[w] &= open;
      lostOrphans[w] &= open;
      placedLeft = placedLeft || placedOrphans[w] != 0;
      lostLeft = lostLeft || lostOrphans[w] != 0;
    }
    LaterNeighbours near(*this, k - 1);
    for (int j; (placedLeft || lostLeft) && near.next(j);) {
      if (placedLeft) placedLeft = clearReached<W>(placedOrphans, j, words);
      if (lostLeft) lostLeft = clearReached<W>(lostOrphans, j, words);
    }
    if (placedLeft) return giveUp();  // only neighbours can reach the placed rectangle's tiles
    for (int j = k; j < n_ && lostLeft; ++j) lostLeft = clearReached<W>(lostOrphans, j, words);
    if (lostLeft) return giveUp();
  }
  const size_t coverBase = covers_.size();
#pragma GCC unroll 4
  for (int w = 0; w < words; ++w) covers_.push_back(cover[w]);
  stack_.push_back(Frame{k, wrong, 0, trailBase, itemsBase, coverBase, 0, -1});
  ++nodes_;
  return true;
}

// Removes from `tiles` those rectangle j's live candidates reach; true when some are left.
template <int W>
bool TileCoverSearch::clearReached(std::uint64_t* tiles, int j, int runtimeWords) const {
  const int words = W > 0 ? W : runtimeWords;
  const std::uint64_t* reach = &liveReach_[static_cast<size_t>(j) * words];
  std::uint64_t left = 0;
#pragma GCC unroll 4
  for (int w = 0; w < words; ++w) {
    tiles[w] &= ~reach[w];
    left |= tiles[w];
  }
  return left != 0;
}

template <int W>
void TileCoverSearch::undo(size_t trailBase) {
  const int words = W > 0 ? W : words_;
  while (trail_.size() > trailBase) {
    const Saved& s = trail_.back();
    live_[s.group] = {s.begin, s.end};
    const size_t at = trailReach_.size() - words;
    std::copy_n(&trailReach_[at], words, &liveReach_[static_cast<size_t>(s.group) * words]);
    trailReach_.resize(at);
    trail_.pop_back();
  }
}

void TileCoverSearch::recordStop() {
  stopped_ = true;
  completeCount_ = 0;
  for (const Frame& f : stack_) {
    completeCount_ += f.count;
    tiling_.push_back(texts_[f.chosen]);
  }
}

void TileCoverSearch::untried(int k, std::vector<TileText>& out) const {
  out.clear();
  const Frame& f = stack_[k];
  const auto [begin, end] = live_[k];
  for (size_t i = begin + f.pos; i < end; ++i) out.push_back(texts_[items_[i]]);
}

}  // namespace smap
