#pragma once
// The re-anchoring rule of an amended box, shared by the scene board and the canvas board: a drag
// that starts on a drawn box keeps the corner of its rectangle farthest from the pressed cell fixed,
// and the pressed cell becomes the moving end.

namespace hotfix {

struct BoxCorner {
  int x = 0;
  int y = 0;
};

// The corner of the rectangle spanned by cells (sx, sy) and (ex, ey) farthest from (x, y); of equal
// ones the first in the order (s, s), (s, e), (e, s), (e, e).
inline BoxCorner farthestCorner(int sx, int sy, int ex, int ey, int x, int y) {
  const BoxCorner corners[4] = {{sx, sy}, {sx, ey}, {ex, sy}, {ex, ey}};
  BoxCorner farthest = corners[0];
  int best = -1;
  for (const BoxCorner& c : corners) {
    const int d = (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y);
    if (d > best) {
      best = d;
      farthest = c;
    }
  }
  return farthest;
}

}  // namespace hotfix
