#pragma once
// BoxSpan: the cells of a box, shared by the scene board's boxes and the canvas board's. A box
// spans the inclusive rectangle between its anchor cell (drawsx, drawsy) and its moving cell
// (drawex, drawey); its covered range is the same rectangle as half-open bounds
// [sx, ex) x [sy, ey), brought up to date by endDraw.
#include <algorithm>
#include <cstdlib>

namespace hotfix {

struct BoxSpan {
  int sx = 0, sy = 0, ex = 0, ey = 0;  // covered range
  int drawsx = 0, drawsy = 0;          // anchor cell
  int drawex = 0, drawey = 0;          // moving cell

  // Brings the covered range up to date from the anchor and moving cells.
  void endDraw() {
    sx = std::min(drawsx, drawex);
    sy = std::min(drawsy, drawey);
    ex = std::max(drawsx, drawex) + 1;
    ey = std::max(drawsy, drawey) + 1;
  }
  // An amend that starts on cell (x, y): the corner of the spanned rectangle farthest from it
  // becomes the anchor (the first of equal ones in the order (s, s), (s, e), (e, s), (e, e)), and
  // (x, y) the moving cell.
  void reanchor(int x, int y) {
    const int corners[4][2] = {{drawsx, drawsy}, {drawsx, drawey}, {drawex, drawsy}, {drawex, drawey}};
    int best = -1;
    int anchorx = drawsx, anchory = drawsy;
    for (const auto& c : corners) {
      const int d = (c[0] - x) * (c[0] - x) + (c[1] - y) * (c[1] - y);
      if (d > best) {
        best = d;
        anchorx = c[0];
        anchory = c[1];
      }
    }
    drawsx = anchorx;
    drawsy = anchory;
    drawex = x;
    drawey = y;
  }
  bool inposition(int x, int y) const { return x >= sx && x < ex && y >= sy && y < ey; }
  int area() const { return (ex - sx) * (ey - sy); }
  // The spanned rectangle's size in cells, between anchor and moving cell as they stand.
  int spanWidth() const { return std::abs(drawex - drawsx) + 1; }
  int spanHeight() const { return std::abs(drawey - drawsy) + 1; }
};

}  // namespace hotfix
