#pragma once
// The arithmetic of anchored UI rectangles, kept apart from any node so that it can be
// checked on its own. A rectangle is placed in its parent's local space (origin at the
// parent's pivot, y up, design units):
//
//   anchors   anchorMin / anchorMax: fractions of the parent rectangle (0,0 = its lower-left,
//             1,1 = its upper-right). Equal anchors pin a point; apart, they stretch.
//   size      = sizeDelta + parentSize * (anchorMax - anchorMin)
//   pivot     fraction of the own rectangle that sits on the anchored position
//   position  the pivot lies at  anchorReference + anchoredPosition, where anchorReference is
//             the point between the two anchors picked by the pivot.
//
// Nothing here knows about nodes, drawing or input; RectTransform applies it.
#include "engine/util/Math.h"

namespace engine {

struct RectLayout {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 anchoredPosition{0, 0};
  constexpr bool operator==(const RectLayout&) const = default;

  // The rectangle's width and height inside a parent rectangle of `parentSize`.
  Vec2 size(Vec2 parentSize) const;
  // The point of the parent's local space that anchoredPosition is measured from.
  Vec2 anchorReference(const Rect& parentRect) const;
  // Where the pivot lies in the parent's local space (the node's local position).
  Vec2 pivotPosition(const Rect& parentRect) const;
  // The rectangle in its own local space: the pivot is the origin.
  Rect localRect(Vec2 parentSize) const;

  // Sets the size along one or both axes while keeping the anchors; with stretched anchors the
  // parent's share is subtracted, so size() afterwards gives exactly the value asked for.
  void setSize(Vec2 wanted, Vec2 parentSize);
  void setWidth(float wanted, Vec2 parentSize);
  void setHeight(float wanted, Vec2 parentSize);
  // Moves the pivot so that the node's local position becomes `local` in this parent.
  void setPivotPosition(Vec2 local, const Rect& parentRect);

  // Edges as distances from the anchors: offsetMin for the lower-left corner, offsetMax for the
  // upper-right one. Setting them changes sizeDelta and anchoredPosition, not the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsets(Vec2 lowerLeft, Vec2 upperRight);
};

// The rectangle of a parent given as size and pivot: its local-space extent.
Rect rectFromSizeAndPivot(Vec2 size, Vec2 pivot);

}  // namespace engine
