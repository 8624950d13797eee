// Region grouping and merging of SMapTools. Border sums add the border measures as they
// are, negative ones included: a candidate whose sum is negative is kept but not taken, one
// whose sum is 0 is dropped.
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>

#include "puzzle/SLog.h"
#include "puzzle/SMapTools.h"

namespace smap {
namespace {

bool contains(const std::vector<SCell*>& list, const SCell* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// Sum of the borders between c and every cell of the group.
int borderSum(const SMapGameElement& group, const SCell& c) {
  int sum = 0;
  for (const SCell* g : group.cells) sum += SMapTools::intersectcount(c, *g);
  return sum;
}

// Grows groups greedily: a coloured cell not yet grouped starts a group, which takes on the
// candidate with the largest border sum until it has mincount coloured tiles or nothing fits.
// Cells with count 0 take no part.
class Grouper {
 public:
  Grouper(SMap& map, int maxw, int maxh, int mincount)
      : map_(map), maxw_(maxw), maxh_(maxh), mincount_(mincount) {}

  void run() {
    indexOwners();
    // All neighbour lists are finished before the first group grows, since a cell learns of its
    // later neighbours only when those are processed.
    for (auto& cell : map_.cells) neighborcell(*cell);
    for (SCell* cell : uselist_) setcellgroup(*cell);
  }

 private:
  // Coloured cells (shrunk, so never overlapping) by the tiles they cover, so that a cell's
  // neighbours are found along its sides instead of among all cells.
  void indexOwners() {
    int w = 0, h = 0;
    for (const auto& c : map_.cells) {
      if (c->count == 0) continue;
      w = std::max(w, c->x + c->w);
      h = std::max(h, c->y + c->h);
    }
    ownerW_ = w;
    ownerH_ = h;
    owner_.assign(static_cast<size_t>(w) * h, -1);
    for (const auto& c : map_.cells) {
      if (c->count == 0) continue;
      const int order = static_cast<int>(byOrder_.size());
      order_[c.get()] = order;
      byOrder_.push_back(c.get());
      for (int y = std::max(c->y, 0); y < c->y + c->h; ++y) {
        for (int x = std::max(c->x, 0); x < c->x + c->w; ++x) owner_[static_cast<size_t>(y) * w + x] = order;
      }
    }
  }

  int ownerAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= ownerW_ || y >= ownerH_) return -1;
    return owner_[static_cast<size_t>(y) * ownerW_ + x];
  }

  // The coloured cells before `cell` in list order that touch it across one of its sides,
  // in that order: the only ones whose border with it can be 1 or more.
  std::vector<SCell*> earlierNeighbours(const SCell& cell, int self) const {
    std::vector<int> found;
    auto look = [&](int x, int y) {
      // Skipping later cells means a pair is linked once, when its later cell is processed;
      // neighborcell then writes both lists.
      const int o = ownerAt(x, y);
      if (o >= 0 && o < self) found.push_back(o);
    };
    for (int y = cell.y; y < cell.y + cell.h; ++y) {
      look(cell.x - 1, y);
      look(cell.x + cell.w, y);
    }
    for (int x = cell.x; x < cell.x + cell.w; ++x) {
      look(x, cell.y - 1);
      look(x, cell.y + cell.h);
    }
    // A neighbour is found once per shared tile, hence the duplicates. Sorting restores list
    // order, which carries through adjoincells and linkcells into the ties of expandgroup.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<SCell*> out;
    for (int o : found) out.push_back(byOrder_[o]);
    return out;
  }

  void neighborcell(SCell& cell) {
    if (cell.count == 0) return;
    for (SCell* u : earlierNeighbours(cell, order_.at(&cell))) {
      if (contains(cell.adjoincells, u)) continue;
      if (SMapTools::intersectcount(*u, cell) >= 1) {
        cell.adjoincells.push_back(u);
        u->adjoincells.push_back(&cell);
      }
    }
    uselist_.push_back(&cell);
  }

  void setcellgroup(SCell& cell) {
    if (cell.element > 0) return;
    auto group = std::make_unique<SMapGameElement>();
    // Set first because addcelltogroup stamps the id on the cell; ids start at 1, so element 0
    // means ungrouped. Each expandgroup call adds a cell or completes the group, so the loop ends.
    group->id = nextId_++;
    addcelltogroup(*group, cell);
    while (!group->complete) expandgroup(*group);
    map_.elements.push_back(std::move(group));
  }

  static void addcelltogroup(SMapGameElement& group, SCell& cell) {
    group.cells.push_back(&cell);
    group.count += cell.count;
    cell.element = group.id;
    for (SCell* a : cell.adjoincells) {
      if (a->element == 0 && !contains(group.linkcells, a)) group.linkcells.push_back(a);
    }
    group.sx = std::min(group.sx, cell.x);
    group.sy = std::min(group.sy, cell.y);
    group.ex = std::max(group.ex, cell.x + cell.w);
    group.ey = std::max(group.ey, cell.y + cell.h);
  }

  void expandgroup(SMapGameElement& group) {
    if (group.count >= mincount_) {
      group.perfect = true;
      group.complete = true;
      return;
    }
    SCell* best = nullptr;
    int bestCount = 0;
    // Walking backwards lets the erase at i leave the unvisited entries in place. The comparison
    // is strict, so of two equal sums the one later in linkcells wins.
    for (size_t i = group.linkcells.size(); i-- > 0;) {
      SCell* c = group.linkcells[i];
      const int lc = getLinkCount(group, *c);
      if (lc == 0) {
        // A dropped cell can return: addcelltogroup links it again if it is still ungrouped when a
        // new member adjoins it.
        group.linkcells.erase(group.linkcells.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (lc > bestCount) {
        best = c;
        bestCount = lc;
      }
    }
    // The group ends without `perfect`, which is what makes Merger pick it up.
    if (best == nullptr) {
      group.complete = true;
      return;
    }
    std::erase(group.linkcells, best);
    addcelltogroup(group, *best);
  }

  int getLinkCount(const SMapGameElement& group, const SCell& c) const {
    if (c.element > 0 || SMapTools::outrange(group, c, maxw_, maxh_)) return 0;
    return borderSum(group, c);
  }

  SMap& map_;
  int maxw_, maxh_, mincount_;
  std::vector<SCell*> uselist_;
  int nextId_ = 1;
  std::vector<int> owner_;  // per tile: list position of the coloured cell covering it, or -1
  int ownerW_ = 0, ownerH_ = 0;
  std::unordered_map<const SCell*, int> order_;
  std::vector<SCell*> byOrder_;
};

// Folds a group without `perfect` into the neighbouring group with the largest border sum,
// provided the joint box fits. A group that finds no such neighbour stays as it is.
class Merger {
 public:
  Merger(SMap& map, int maxw, int maxh) : map_(map), maxw_(maxw), maxh_(maxh) {}

  void run() {
    // Runs from the back, so erasing entry i does not move those still to come. A target standing
    // earlier in the list is visited later, with its enlarged box.
    for (size_t i = map_.elements.size(); i-- > 0;) {
      if (map_.elements[i]->perfect) continue;
      if (merge(*map_.elements[i])) {
        map_.elements.erase(map_.elements.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    SLog::write("合并数量：" + std::to_string(mergegroupcount_));
  }

 private:
  bool merge(SMapGameElement& g) {
    SMapGameElement* best = nullptr;
    int bestScore = 0;
    for (const SCell* c : g.cells) {
      for (const SCell* a : c->adjoincells) {
        // Looked up by id each time, since earlier merges may have moved the cell to another
        // group. The same group can turn up through several cells with the same score; the strict
        // test keeps the first of equals.
        SMapGameElement* h = SMapTools::getelement(map_, a->element);
        if (h == nullptr || h == &g || !outrangegroup(g, *h)) continue;
        const int s = intersectgroupcount(g, *h);
        if (s > bestScore) {
          best = h;
          bestScore = s;
        }
      }
    }
    if (best == nullptr) return false;
    ++mergegroupcount_;
    addgroup(*best, g);
    return true;
  }

  // True when the union of the two boxes fits the limit.
  bool outrangegroup(const SMapGameElement& g1, const SMapGameElement& g2) const {
    return std::max(g1.ex, g2.ex) - std::min(g1.sx, g2.sx) <= maxw_ &&
           std::max(g1.ey, g2.ey) - std::min(g1.sy, g2.sy) <= maxh_;
  }

  static int intersectgroupcount(const SMapGameElement& g1, const SMapGameElement& g2) {
    int sum = 0;
    for (const SCell* c : g1.cells) sum += borderSum(g2, *c);
    return sum;
  }

  static void addgroup(SMapGameElement& target, SMapGameElement& source) {
    target.sx = std::min(target.sx, source.sx);
    target.sy = std::min(target.sy, source.sy);
    target.ex = std::max(target.ex, source.ex);
    target.ey = std::max(target.ey, source.ey);
    for (SCell* c : source.cells) {
      // Without the new id, later lookups through this cell would search for the group that run()
      // erases.
      c->element = target.id;
      target.cells.push_back(c);
    }
    target.count += source.count;
  }

  SMap& map_;
  int maxw_, maxh_;
  int mergegroupcount_ = 0;
};

}  // namespace

void SMapTools::grouping(SMap& map, int maxw, int maxh, int mincount) {
  Grouper(map, maxw, maxh, mincount).run();
}

void SMapTools::mergegroup(SMap& map, int maxw, int maxh, int /*mincount*/) {
  Merger(map, maxw, maxh).run();
}

// Rectangles over x 0 to 3, y 0 to 4 and x 3 to 5, y 2 to 7 meet at x = 3 and give 4 - 2 = 2. With
// the second moved up to y 6 to 11 the result is 4 - 6 = -2. Rectangles with no such common side
// line give 0.
int SMapTools::intersectcount(const SCell& c1, const SCell& c2) {
  const int r1 = c1.x + c1.w, r2 = c2.x + c2.w;
  const int t1 = c1.y + c1.h, t2 = c2.y + c2.h;
  if (r1 == c2.x || c1.x == r2) return std::min(t1, t2) - std::max(c1.y, c2.y);
  if (t1 == c2.y || c1.y == t2) return std::min(r1, r2) - std::max(c1.x, c2.x);
  return 0;
}

// A union of exactly maxw still passes: a group over x 2 to 6 and a cell over 5 to 9 span 7, which
// is out of range for maxw 6 but not for 7.
bool SMapTools::outrange(const SMapGameElement& group, const SCell& c, int maxw, int maxh) {
  return std::max(group.ex, c.x + c.w) - std::min(group.sx, c.x) > maxw ||
         std::max(group.ey, c.y + c.h) - std::min(group.sy, c.y) > maxh;
}

}  // namespace smap
