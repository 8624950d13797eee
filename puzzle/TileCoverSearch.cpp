// The memoised, pruned enumeration of complete tilings.
#include "puzzle/TileCoverSearch.h"

#include <algorithm>
#include <bit>
#include <climits>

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
  std::vector<const SGameTile*> numberTiles;
  for (const SGameTileGroup& g : map.groups) {
    if (g.id < 1) return false;
    if (g.tiles.empty()) continue;
    const SGameTile* t = g.getIndexGameTile();
    if (t == nullptr || t->text <= 0) return false;
    numberTiles.push_back(t);
  }
  std::sort(numberTiles.begin(), numberTiles.end());
  return std::adjacent_find(numberTiles.begin(), numberTiles.end()) == numberTiles.end();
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
    if (listBegin_[k] == listBegin_[k + 1]) return;  // a rectangle that fits nowhere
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
  n_ = static_cast<int>(map.groups.size());
  const int cells = map.w > 0 && map.h > 0 ? map.w * map.h : 0;
  words_ = std::max(1, (cells + 63) / 64);
  masks_.clear();
  texts_.clear();
  correct_.clear();
  listBegin_.assign(1, 0);
  groupReach_.assign(static_cast<size_t>(n_) * words_, 0);
  reachBoxes_.resize(static_cast<size_t>(n_));
  coverable_.assign(words_, 0);
  prepareRows(map);
  long long areas = 0;
  for (int k = 0; k < n_; ++k) {
    areas += std::min(static_cast<int>(map.groups[k].tiles.size()), 16);
    addCandidates(map, k);
    listBegin_.push_back(texts_.size());
  }
  long long coverable = 0;
  for (std::uint64_t w : coverable_) coverable += std::popcount(w);
  exact_ = areas == coverable;
  switch (words_) {
    case 1: findNeighbours<1>(); break;
    case 2: findNeighbours<2>(); break;
    case 3: findNeighbours<3>(); break;
    case 4: findNeighbours<4>(); break;
    default: findNeighbours<0>(); break;
  }
}

template <int W>
void TileCoverSearch::findNeighbours() {
  const int words = W > 0 ? W : words_;
  neighbours_.clear();
  neighbourBegin_.assign(1, 0);
  for (int k = 0; k < n_; ++k) {
    const std::uint64_t* a = &groupReach_[static_cast<size_t>(k) * words];
    const Box& box = reachBoxes_[k];
    for (int j = k + 1; j < n_; ++j) {
      const Box& other = reachBoxes_[j];
      if (other.x0 >= box.x1 || other.x1 <= box.x0 || other.y0 >= box.y1 || other.y1 <= box.y0) continue;
      if (!disjoint<W>(a, &groupReach_[static_cast<size_t>(j) * words], words)) neighbours_.push_back(j);
    }
    neighbourBegin_.push_back(neighbours_.size());
  }
}

void TileCoverSearch::addCandidates(const SGameMap& map, int k) {
  const SGameTileGroup& g = map.groups[k];
  const int colour = g.tiles.empty() ? 0 : g.tiles.front()->color;
  const size_t first = texts_.size();
  if (map.w <= 64) {
    appendByRows(map, g, colour);
  } else {
    TileText::appendTileTextList(g, map, texts_);
    for (size_t i = first; i < texts_.size(); ++i) correct_.push_back(allOfColour(map, texts_[i], colour));
  }
  std::uint64_t* reach = &groupReach_[static_cast<size_t>(k) * words_];
  masks_.resize(texts_.size() * words_, 0);
  Box& box = reachBoxes_[k];
  box = Box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (size_t i = first; i < texts_.size(); ++i) {
    const TileText& c = texts_[i];
    box = Box{std::min(box.x0, c.sx), std::min(box.y0, c.sy), std::max(box.x1, c.ex), std::max(box.y1, c.ey)};
    std::uint64_t* m = &masks_[i * words_];
    for (int y = c.sy; y < c.ey; ++y) setRun(m, y * map.w + c.sx, c.ex - c.sx);
    for (int w = 0; w < words_; ++w) {
      reach[w] |= m[w];
      coverable_[w] |= m[w];
    }
  }
}

// TileText::getTileTextList on an unmarked map, row by row instead of tile by tile: the same
// placements in the same order, for maps up to 64 tiles wide.
void TileCoverSearch::appendByRows(const SGameMap& map, const SGameTileGroup& g, int colour) {
  const int n = std::min(static_cast<int>(g.tiles.size()), 16);
  const SGameTile* t = n > 0 ? g.getIndexGameTile() : nullptr;
  if (t == nullptr) return;
  const std::uint64_t* same = colourRows(map, colour);
  if (n == 1) {  // taken without a fit test
    texts_.emplace_back(t->x, t->y, t->x + 1, t->y + 1);
    correct_.push_back(t->color == colour);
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
        texts_.emplace_back(sx, sy, sx + W, sy + H);
        correct_.push_back(right);
      }
    }
  }
}

void TileCoverSearch::prepareRows(const SGameMap& map) {
  openRows_.assign(static_cast<size_t>(map.h), 0);
  colourRowsAt_.clear();
  colourRows_.clear();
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
    for (size_t c = listBegin_[k]; c < listBegin_[k + 1]; ++c) items_.push_back(static_cast<int>(c));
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
  for (size_t at = neighbourBegin_[k - 1]; at < neighbourBegin_[k]; ++at) {
    const int j = neighbours_[at];
    std::uint64_t* reach = &liveReach_[static_cast<size_t>(j) * words];
    if (disjoint<W>(reach, m, words)) continue;  // no live candidate of j overlaps the placement
    const auto [b, e] = live_[j];
    trail_.push_back(Saved{j, b, e});
    trailReach_.insert(trailReach_.end(), reach, reach + words);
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
    for (size_t at = neighbourBegin_[k - 1]; at < neighbourBegin_[k] && (placedLeft || lostLeft); ++at) {
      const int j = neighbours_[at];
      if (placedLeft) placedLeft = clearReached<W>(placedOrphans, j, words);
      if (lostLeft) lostLeft = clearReached<W>(lostOrphans, j, words);
    }
    if (placedLeft) return giveUp();  // only neighbours can reach the placed rectangle's tiles
    for (int j = k; j < n_ && lostLeft; ++j) lostLeft = clearReached<W>(lostOrphans, j, words);
    if (lostLeft) return giveUp();
  }
  const size_t coverBase = covers_.size();
  covers_.insert(covers_.end(), cover, cover + words);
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
