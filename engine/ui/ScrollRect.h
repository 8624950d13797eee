#pragma once
// ScrollRect: a vertical scroll area. Its content (a RectTransform that is a direct child of
// the viewport) moves up and down inside the viewport (by default the scroll area's own
// rectangle; give the viewport a RectMask so that the content is clipped to it). Dragging moves
// the content with the pointer, clamped so that the content never leaves a gap at the top or
// the bottom; there is no inertia and no elastic overshoot. The mouse wheel over the scroll
// area moves the content kWheelStep design units per notch, clamped by the same rule.
//
// Vertical normalised position: 1 shows the content's top, 0 its bottom. A content no taller
// than the viewport sits at the top and reports 1.
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/util/Math.h"

namespace engine {

class RectTransform;

class ScrollRect : public ComponentOf<ScrollRect>, public PointerDragHandler, public PointerScrollHandler {
 public:
  static constexpr std::string_view TypeName = "ScrollRect";
  static constexpr float kWheelStep = 160;  // design units per wheel notch

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* r) { content_ = r; }
  // The viewport; the scroll area's own rectangle when none is set.
  RectTransform* viewport() const;
  void setViewport(RectTransform* r) { viewport_ = r; }

  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float position);

  void onBeginDrag(const PointerEvent& e) override;
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override {}
  // The wheel away from the user shows what lies above, as dragging downwards does.
  void onScroll(const PointerEvent& e) override;

 protected:
  void onCloned(const CloneMap& map) override;

 private:
  // The content's rectangle in the viewport's local space.
  Rect contentInViewport() const;
  void keepContentInRange();

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  Vec2 dragStartContent_;
  float dragStartPointerY_ = 0;
};

}  // namespace engine
