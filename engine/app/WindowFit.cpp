/*
 * Takes the borders off the usable area, fits the shape into the room that is left and centres the
 * whole frame, borders included; it keeps no state between calls.
 */
#include "engine/app/WindowFit.h"

#include <algorithm>

namespace engine {

WindowPlacement fitFirstWindow(int usableX, int usableY, int usableWidth, int usableHeight,
                               const WindowBorders& borders, const WindowShape& shape) {
  const int roomW = usableWidth - borders.left - borders.right;
  const int roomH = usableHeight - borders.top - borders.bottom;
  WindowPlacement p;
  if (roomW <= 0 || roomH <= 0) {
    p = {usableX + borders.left, usableY + borders.top, shape.minWidth, shape.minHeight};
    return p;
  }
  // The largest w x h with w : h = shape, in whole units of the shape where possible.
  const long long byHeight = static_cast<long long>(roomH) * shape.width / shape.height;
  // With 1920 x 1000 of room and 9:16, byHeight is 1000 * 9 / 16 = 562, which fits, so the height
  // decides; otherwise the width does.
  if (byHeight <= roomW) {
    p.height = roomH;
    p.width = static_cast<int>(byHeight);
  } else {
    p.width = roomW;
    p.height = static_cast<int>(static_cast<long long>(roomW) * shape.height / shape.width);
  }
  // The cap by the room comes last, so it wins over the minimum.
  if (p.width < shape.minWidth || p.height < shape.minHeight) {
    p.width = std::min(std::max(p.width, shape.minWidth), roomW);
    p.height = std::min(std::max(p.height, shape.minHeight), roomH);
  }
  const int outerW = p.width + borders.left + borders.right;
  const int outerH = p.height + borders.top + borders.bottom;
  // The left border is added because x is the drawable area's, not the frame's.
  p.x = usableX + (usableWidth - outerW) / 2 + borders.left;
  p.y = usableY + (usableHeight - outerH) / 2 + borders.top;
  return p;
}

}  // namespace engine
