#pragma once
// Selectable: what the interactive widgets (Button, Toggle, Slider, InputField) share: the
// interactable flag and a colour-tint transition on a target graphic (by default the Graphic on
// the widget's own node). The tint is normal while idle, `pressed` while a press that began on
// the widget is held, and `disabled` while the widget is not interactable. A widget that is not
// interactable ignores the pointer.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/util/Math.h"

namespace engine {

class Graphic;

struct TintColors {
  Color normal = Color::white();
  Color pressed{0.78f, 0.78f, 0.78f, 1};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerPressHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  bool isPressed() const { return pressed_; }

  // The graphic the tint goes to; null: the Graphic on this node.
  Graphic* targetGraphic() const;
  void setTargetGraphic(Graphic* g);
  TintColors& colors() { return colors_; }

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable& other) = default;
  void onCloned(const CloneMap& map) override;
  void start() override { applyTint(); }
  void applyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> target_;
  TintColors colors_;
};

}  // namespace engine
