/*
 * Converts between the stored layout values and actual rectangles, treating x and y independently.
 * The setters solve the getters' equations for sizeDelta or anchoredPosition, so a change to one
 * side needs the matching change on the other. The parent enters only as an argument.
 */
#include "engine/ui/RectLayout.h"

namespace engine {

Vec2 RectLayout::size(Vec2 parentSize) const {
  return {sizeDelta.x + parentSize.x * (anchorMax.x - anchorMin.x),
          sizeDelta.y + parentSize.y * (anchorMax.y - anchorMin.y)};
}

Vec2 RectLayout::anchorReference(const Rect& parentRect) const {
  // With anchors 0 and 1, a pivot of 0.25 picks the point a quarter along the parent; with equal
  // anchors the pivot has no effect.
  const float ax = lerp(anchorMin.x, anchorMax.x, pivot.x);
  const float ay = lerp(anchorMin.y, anchorMax.y, pivot.y);
  return {parentRect.x + parentRect.w * ax, parentRect.y + parentRect.h * ay};
}

Vec2 RectLayout::pivotPosition(const Rect& parentRect) const {
  return anchorReference(parentRect) + anchoredPosition;
}

Rect RectLayout::localRect(Vec2 parentSize) const { return rectFromSizeAndPivot(size(parentSize), pivot); }

void RectLayout::setSize(Vec2 wanted, Vec2 parentSize) {
  setWidth(wanted.x, parentSize);
  setHeight(wanted.y, parentSize);
}

void RectLayout::setWidth(float wanted, Vec2 parentSize) {
  // Anchors 0 and 1 in a parent 400 wide with 300 wanted give 300 - 400 = -100.
  sizeDelta.x = wanted - parentSize.x * (anchorMax.x - anchorMin.x);
}

void RectLayout::setHeight(float wanted, Vec2 parentSize) {
  sizeDelta.y = wanted - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectLayout::setPivotPosition(Vec2 local, const Rect& parentRect) {
  anchoredPosition = local - anchorReference(parentRect);
}

Vec2 RectLayout::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectLayout::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectLayout::setOffsets(Vec2 lowerLeft, Vec2 upperRight) {
  // Must come first, as the next line reads it: offsets 10 and -10 with pivot 0.5 give sizeDelta
  // -20 and position 0.
  sizeDelta = upperRight - lowerLeft;
  anchoredPosition = {lowerLeft.x + sizeDelta.x * pivot.x, lowerLeft.y + sizeDelta.y * pivot.y};
}

Rect rectFromSizeAndPivot(Vec2 size, Vec2 pivot) {
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

}  // namespace engine
