#pragma once
// Toggle: an on/off switch. A click flips it; the checkmark graphic's node is shown while it is
// on. Value-changed listeners hear every change of the flag, also one made in code with setIsOn
// (setIsOnWithoutNotify changes it quietly); setting the value it already has is no change.
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public ComponentOf<Toggle, Selectable>, public PointerClickHandler {
 public:
  static constexpr std::string_view TypeName = "Toggle";

  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on);
  void setIsOnWithoutNotify(bool on);

  Node* checkmark() const { return checkmark_.get(); }
  void setCheckmark(Node* n);

  void onPointerClick(const PointerEvent& e) override;

 protected:
  void onCloned(const CloneMap& map) override;

 private:
  void showCheckmark();

  bool isOn_ = false;
  Handle<Node> checkmark_;
};

}  // namespace engine
