/*
 * Checks the arithmetic that places a rectangle inside its parent from anchors, pivot, size delta
 * and anchored position. The expected numbers are worked out by hand against one 1000 x 600
 * parent. Size and pivot position are pinned first as the forward results, and the setters are
 * then checked by reading the stored fields and those results back.
 */
#include "engine/ui/RectLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A parent 1000 x 600 with a centre pivot: its local rectangle runs from (-500, -300).
const Vec2 kParentSize{1000, 600};
const Rect kParent = rectFromSizeAndPivot(kParentSize, {0.5f, 0.5f});

TEST(RectLayout, PlacesThePivotFromAnchorsAndAnchoredPosition) {
  struct Case {
    const char* name;
    RectLayout layout;
    Vec2 size;
    Vec2 pivotAt;
  };
  // Size is the size delta plus the anchor span times the parent size. The stretch across the top
  // gives -100 + 1 * 1000 = 900 wide and 150 + 0 * 600 = 150 high.
  const Case cases[] = {
      {"centred point", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20}}, {200, 100}, {10, 20}},
      {"top-left corner, pivot top-left",
       {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {30, -40}},
       {200, 100},
       {-500 + 30, 300 - 40}},
      {"full stretch with insets",
       {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}},
       {960, 580},
       {0, 0}},
      {"stretched across the top, pivot at its top",
       {{0, 1}, {1, 1}, {0.5f, 1}, {-100, 150}, {0, -10}},
       {900, 150},
       {0, 290}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.layout.size(kParentSize), c.size);
    EXPECT_EQ(c.layout.pivotPosition(kParent), c.pivotAt);
  }
}

TEST(RectLayout, SetSizeWithStretchedAnchorsKeepsTheParentShare) {
  RectLayout l{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  // The parent's share is taken off before storing: 5240 - 1 * 600 leaves a sizeDelta.y of 4640.
  l.setHeight(5240, kParentSize);
  EXPECT_EQ(l.size(kParentSize), (Vec2{1000, 5240}));
  EXPECT_EQ(l.sizeDelta, (Vec2{0, 4640}));
  // A wider parent widens the rectangle with it: only the height was fixed.
  EXPECT_EQ(l.size({1400, 600}), (Vec2{1400, 5240}));
}

TEST(RectLayout, OffsetsRoundTripThroughSizeDeltaAndPosition) {
  RectLayout l{{0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}};
  // The size delta becomes max minus min, (-60, -80). With this pivot the anchored position is (20
  // - 0.25 * 60, 30 - 0.75 * 80) = (5, -30).
  l.setOffsets({20, 30}, {-40, -50});
  EXPECT_EQ(l.offsetMin(), (Vec2{20, 30}));
  EXPECT_EQ(l.offsetMax(), (Vec2{-40, -50}));
  const Rect r = l.localRect(kParentSize);
  const Vec2 p = l.pivotPosition(kParent);
  // The rectangle's edges in the parent's space sit 20/30 inside the lower-left and 40/50
  // inside the upper-right corner.
  EXPECT_FLOAT_EQ(p.x + r.x, -500 + 20);
  EXPECT_FLOAT_EQ(p.y + r.y, -300 + 30);
  EXPECT_FLOAT_EQ(p.x + r.x + r.w, 500 - 40);
  EXPECT_FLOAT_EQ(p.y + r.y + r.h, 300 - 50);
}

TEST(RectLayout, SetPivotPositionIsTheInverseOfPivotPosition) {
  RectLayout l{{1, 0}, {1, 0}, {0.5f, 0.5f}, {50, 50}, {0, 0}};
  // Both anchors sit on the parent's lower-right corner (500, -300), so reaching the centre takes
  // an offset of (-500, 300).
  l.setPivotPosition({0, 0}, kParent);
  EXPECT_EQ(l.anchoredPosition, (Vec2{-500, 300}));
  EXPECT_EQ(l.pivotPosition(kParent), (Vec2{0, 0}));
}

}  // namespace
}  // namespace engine
