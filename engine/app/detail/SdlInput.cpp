/*
 * Sorts SDL events by type and turns input into calls on the caller's PointerTracker, scaling
 * positions to output pixels on the way. feedInput is the entry and passes wheel and key events to
 * helpers. Its result says whether the event's type is input, not whether it was used: a right
 * click is dropped and still gives true. No state is kept here.
 */
#include "engine/app/detail/SdlInput.h"

#include <SDL.h>

namespace engine::detail {
namespace {

Vec2 toPixels(const WindowScale& s, float x, float y) { return {x * s.pixelsPerPoint.x, y * s.pixelsPerPoint.y}; }
// SDL gives finger positions as 0 to 1 across the window, so 0.5 on an output 1080 wide becomes
// 540.
Vec2 fingerToPixels(const WindowScale& s, float nx, float ny) { return {nx * s.outputSize.x, ny * s.outputSize.y}; }

bool feedKey(const SDL_KeyboardEvent& key, PointerTracker& tracker) {
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
      // SDL sends no text event for Backspace or Enter, so both are fed as text from the key
      // event.
      tracker.textTyped("\b");
      return true;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      tracker.textTyped("\n");
      return true;
    default:
      return true;  // other keys are input too, only without a meaning here
  }
}

void feedWheel(const SDL_MouseWheelEvent& w, const WindowScale& s, PointerTracker& tracker) {
  // SDL also makes mouse events out of touches; the finger events are fed already, so taking these
  // would count a touch twice.
  if (w.which == SDL_TOUCH_MOUSEID) return;
  const float flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  // The move goes first, so the tracker has the wheel's position before the scroll arrives.
  tracker.mouseMoved(toPixels(s, static_cast<float>(w.mouseX), static_cast<float>(w.mouseY)));
  tracker.wheelScrolled({w.preciseX * flip, w.preciseY * flip});
}

}  // namespace

bool feedInput(const SDL_Event& e, const WindowScale& s, PointerTracker& tracker) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        tracker.mouseMoved(toPixels(s, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      const Vec2 at = toPixels(s, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN)
        tracker.mousePressed(at);
      else
        tracker.mouseReleased(at);
      return true;
    }
    case SDL_MOUSEWHEEL:
      feedWheel(e.wheel, s, tracker);
      return true;
    case SDL_FINGERDOWN:
      tracker.touchStarted(e.tfinger.fingerId, fingerToPixels(s, e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      tracker.touchMoved(e.tfinger.fingerId, fingerToPixels(s, e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      tracker.touchEnded(e.tfinger.fingerId, fingerToPixels(s, e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_TEXTINPUT:
      tracker.textTyped(e.text.text);
      return true;
    case SDL_KEYDOWN:
      return feedKey(e.key, tracker);
    case SDL_KEYUP:
      return true;
    default:
      return false;
  }
}

}  // namespace engine::detail
