#pragma once
// ListGrid: the arithmetic that sizes the scrolling grids of the pack and level lists. The
// columns follow from the content's width (each list has its own rule), the rows are the
// ceiling of count / columns, and the content's height is rows x pitch + 200.
//
// A content narrower than one column has no columns: it gets 0 rows and the base height
// instead of a division by zero.
#include <cmath>
#include <cstdint>

namespace hotfix {

class ListGrid {
 public:
  static constexpr int kBaseHeight = 200;

  // The width of a rectangle as the lists read it: truncated toward zero, and 0 for a width
  // that is negative or not a number.
  static int wholeWidth(float width) {
    if (!(width > 0)) return 0;
    if (width >= 2147483647.0f) return 2147483647;
    return static_cast<int>(width);
  }

  // ceil(count / columns) with both taken as float; 0 without columns.
  static int rows(int count, int columns) {
    if (columns <= 0 || count <= 0) return 0;
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
  }

  static float height(int rows, int pitch) {
    return static_cast<float>(static_cast<std::int64_t>(rows) * pitch + kBaseHeight);
  }
};

}  // namespace hotfix
