#pragma once
// The region map builder: cuts the whole picture into random rectangular cells, shrinks
// each cell to its coloured tiles, then joins the coloured cells into region groups that
// fit a size limit and folds groups that stayed small into a neighbour.
//
// The cut fills the picture from corner points, growing upward and to the right:
//
//     +----+---+..      a cell starts at a point whose left and lower sides are filled
//     |  3 | 5 |  :     (or are the picture's edge); each recorded cell later adds the
//     +--+-+---+..      point on its right and the point above it once those become
//     |1 |   2 |        such corners
//     +--+-----+
//
// Random draws, per iteration of the cut and in this order: the point, the width length,
// the height length. Grouping and merging draw nothing. It does not look at colours while
// cutting; only the count, the shrink and the grouping do.
#include <vector>

#include "puzzle/SMap.h"
#include "puzzle/SMapTextureData.h"

namespace smap {

class SMapTools {
 public:
  static SMap CreateMap(const SMapTextureData& data, int mincell, int maxcell, int maxw, int maxh,
                        int mincount);

  // The cut and its steps. The steps share the map and the list of open corner points.
  static void cutcell(SMap& map, int mincell, int maxcell);
  // Length of a cell from (x, y): type 1 rightward along its bottom row, type 2 upward along
  // its left column. A free run of exactly value + 1 tiles is taken whole.
  static int filtersize(const SMap& map, int type, int x, int y, int value);
  static void recordcell(SMap& map, const SCell& cell);
  // Lets a neighbour absorb the corner of a rejected cell (one row for the cell below, one
  // column for the cell on the left). A growth that would leave the picture or cover a taken
  // tile is not made; with the cut's limits that never happens.
  static void mergecell(SMap& map, const SCell& cell);
  static void addpointx(const SMap& map, SCell& cell, std::vector<Point>& points);
  static void addpointy(const SMap& map, SCell& cell, std::vector<Point>& points);

  static void statisticalCellCount(SMap& map);
  static void setNativeSize(SMap& map);

  // Expects coloured cells that do not overlap, as the cut and the shrink leave them.
  static void grouping(SMap& map, int maxw, int maxh, int mincount);
  // Writes "合并数量：<count>" to the log. `mincount` is not used.
  static void mergegroup(SMap& map, int maxw, int maxh, int mincount);

  // Length of the shared border of two rectangles: 0 at a corner, negative where their sides
  // lie on one line apart (the gap, negated).
  static int intersectcount(const SCell& c1, const SCell& c2);
  // True when the union of the group's box and the cell is wider than maxw or higher than maxh.
  static bool outrange(const SMapGameElement& group, const SCell& c, int maxw, int maxh);

  static SMapTile* getTile(SMap& map, int x, int y);
  static const SMapTile* getTile(const SMap& map, int x, int y);
  static SCell* getCell(SMap& map, int id);
  static SMapGameElement* getelement(SMap& map, int id);
};

}  // namespace smap
