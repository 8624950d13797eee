#pragma once
// Slider: a value from 0 to 1, left (0) to right (1). A press on the slider, and dragging it,
// set the value from the pointer's x inside the slider's area: the parent rectangle of the fill
// (or of the handle) when there is one, else the slider's own rectangle. The fill rectangle
// stretches from the area's left edge to the value; the handle sits at the value.
// Value-changed listeners hear every change, also one made in code with setValue
// (setValueWithoutNotify changes it quietly); values are clamped to 0..1.
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public ComponentOf<Slider, Selectable>, public PointerDragHandler {
 public:
  static constexpr std::string_view TypeName = "Slider";

  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);

  RectTransform* fillRect() const { return fill_.get(); }
  RectTransform* handleRect() const { return handle_.get(); }
  void setFillRect(RectTransform* r);
  void setHandleRect(RectTransform* r);

  void onPointerDown(const PointerEvent& e) override;
  void onBeginDrag(const PointerEvent& e) override {}
  void onDrag(const PointerEvent& e) override;
  void onEndDrag(const PointerEvent& e) override {}

 protected:
  void onCloned(const CloneMap& map) override;

 private:
  void setFromPointer(const PointerEvent& e);
  RectTransform* area() const;
  void updateVisuals();

  float value_ = 0;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
};

}  // namespace engine
