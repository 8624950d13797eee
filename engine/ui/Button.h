#pragma once
// Button: calls its click listeners when a press and a release land on it (see PointerRouter),
// while it is interactable and its node is active. Tints its target graphic (Selectable).
#include <string_view>

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public ComponentOf<Button, Selectable>, public PointerClickHandler {
 public:
  static constexpr std::string_view TypeName = "Button";

  UIEvent<> onClick;

  void onPointerClick(const PointerEvent& e) override;
};

}  // namespace engine
