#pragma once
// Engine-internal: the window system's input events fed to the PointerTracker, for the desktop
// runner. Positions arrive in window coordinates and leave as output pixels (they differ on
// high-density displays); touches arrive normalised to the window.
//   mouse     left button and motion; other buttons are ignored; touch-made mouse events too
//   touch     finger down, motion and up
//   wheel     notches (fractions on precise wheels), y > 0 away from the user whatever the
//             system's "natural scrolling" setting; the pointer moves to where the wheel turned
//   text      typed text as it comes
//   keys      Backspace as '\b', Enter (either) as '\n' in the typed text, as InputField reads
//             them; a held key repeats
#include "engine/input/PointerTracker.h"
#include "engine/util/Math.h"

union SDL_Event;

namespace engine::detail {

struct WindowScale {
  Vec2 pixelsPerPoint{1, 1};  // output pixels per window coordinate
  Vec2 outputSize;            // output pixels
};

// Feeds one event to `tracker`; false when the event is not input.
bool feedInput(const SDL_Event& e, const WindowScale& scale, PointerTracker& tracker);

}  // namespace engine::detail
