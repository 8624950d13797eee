#pragma once
// AnimatorEvent: passes the integer of an animation event ("ANIEnd" on the animator's node) on
// to a callback. Without a callback the event is dropped.
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

namespace hotfix {

class AnimatorEvent : public engine::ComponentOf<AnimatorEvent> {
 public:
  static constexpr std::string_view TypeName = "AnimatorEvent";
  static constexpr const char* kMessage = "ANIEnd";

  std::function<void(int)> animatorend;

  void ANIEnd(int value);

 protected:
  void awake() override;
};

}  // namespace hotfix
