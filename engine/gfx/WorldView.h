#pragma once
// The mapping between world space (units, y up) and screen pixels (origin top-left, y down)
// of one orthographic view: the view is centred on `centre`, shows 2 x orthographicSize world
// units from bottom to top, and as many across as the aspect ratio of the output allows.
#include "engine/gfx/GfxTypes.h"
#include "engine/util/Math.h"

namespace engine {

class WorldView {
 public:
  WorldView(Vec2 centre, float orthographicSize, int pixelWidth, int pixelHeight);

  // Screen pixels per world unit (0 for an empty view).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vec2 centre() const { return centre_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }

  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  // The screen rectangle of a world rectangle given by its lower-left corner and size. A
  // negative size (a mirroring scale) gives a negative screen size, which draws mirrored.
  ScreenRect worldRectToScreen(Vec2 lowerLeft, Vec2 size) const;
  // The same with every edge rounded to whole pixels, so that neighbouring cells share their
  // edges exactly (no seams, no overlap).
  ScreenRect worldRectToScreenSnapped(Vec2 lowerLeft, Vec2 size) const;
  // False when a world rectangle lies wholly outside the view (used to skip work).
  bool overlaps(Vec2 lowerLeft, Vec2 size) const;

 private:
  Vec2 centre_;
  float pixelsPerUnit_;
  int width_, height_;
};

}  // namespace engine
