/*
 * Turns the text of an animation message into an int and passes it to one optional callback.
 */
#include "game/screens/AnimatorEvent.h"

#include <charconv>
#include <string>

#include "engine/platform/Log.h"

namespace hotfix {

void AnimatorEvent::awake() {
  onMessage(kMessage, [this](const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "12" passes, while "12a" and an empty text are logged and
    // dropped.
    if (error != std::errc() || end != text.data() + text.size()) {
      engine::Log::error("AnimatorEvent: the animation event's value \"" + text + "\" is not a whole number");
      return;
    }
    ANIEnd(value);
  });
}

void AnimatorEvent::ANIEnd(int value) {
  if (animatorend) animatorend(value);
}

}  // namespace hotfix
