/*
 * Checks how SDL events turn into the input snapshot of a frame. The cases fill in an SDL_Event by
 * hand, pass it to feedInput with a fixed window scale and a PointerTracker, and read the outcome
 * from takeFrame. The tracker gathers events until takeFrame hands them over: text and scroll are
 * empty again in the next frame, while a held button carries on. No window is opened, so positions
 * follow only from the numbers in the events and in kDense.
 */
#include "engine/app/detail/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace engine::detail {
namespace {

// A window shown at half its pixel size (a high-density display): 2 pixels per window point.
const WindowScale kDense{{2, 2}, {1080, 1920}};

SDL_Event key(SDL_Keycode sym) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  return e;
}

// The cast drops the fraction, so a notch of 0.25 leaves wheel.y at 0 and only preciseY carries
// the movement.
SDL_Event wheel(float y, Uint32 direction, int x = 100, int yAt = 200) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.which = 0;
  e.wheel.y = static_cast<Sint32>(y);
  e.wheel.preciseY = y;
  e.wheel.direction = direction;
  e.wheel.mouseX = x;
  e.wheel.mouseY = yAt;
  return e;
}

TEST(SdlInput, EditingKeysReachTheTextAsInputFieldReadsThem) {
  struct Case {
    SDL_Keycode sym;
    std::string text;
  };
  const Case cases[] = {{SDLK_BACKSPACE, "\b"}, {SDLK_RETURN, "\n"}, {SDLK_KP_ENTER, "\n"}, {SDLK_a, ""}, {SDLK_ESCAPE, ""}};
  for (const Case& c : cases) {
    PointerTracker tracker;
    // True means the event counted as keyboard input, even when it adds no text. SDLK_a gives ""
    // because SDL delivers typed letters through SDL_TEXTINPUT; taking them from the key event too
    // would double them.
    EXPECT_TRUE(feedInput(key(c.sym), kDense, tracker));
    EXPECT_EQ(tracker.takeFrame().text, c.text) << SDL_GetKeyName(c.sym);
  }
}

TEST(SdlInput, TypedTextAndKeysKeepTheirOrder) {
  PointerTracker tracker;
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "颜", sizeof typed.text.text);
  feedInput(typed, kDense, tracker);
  feedInput(key(SDLK_BACKSPACE), kDense, tracker);
  feedInput(key(SDLK_RETURN), kDense, tracker);
  EXPECT_EQ(tracker.takeFrame().text, "颜\b\n");
  EXPECT_EQ(tracker.takeFrame().text, "");
}

TEST(SdlInput, TheWheelScrollsAtItsPointerAwayFromTheUserWhateverTheSystemSetting) {
  struct Case {
    const char* what;
    std::vector<SDL_Event> events;
    float scroll;
  };
  const Case cases[] = {
      {"one notch away", {wheel(1, SDL_MOUSEWHEEL_NORMAL)}, 1},
      {"two notches toward", {wheel(-1, SDL_MOUSEWHEEL_NORMAL), wheel(-1, SDL_MOUSEWHEEL_NORMAL)}, -2},
      {"natural scrolling flips the sign back", {wheel(-1, SDL_MOUSEWHEEL_FLIPPED)}, 1},
      {"a precise wheel gives fractions", {wheel(0.25f, SDL_MOUSEWHEEL_NORMAL)}, 0.25f},
  };
  for (const Case& c : cases) {
    PointerTracker tracker;
    for (const SDL_Event& e : c.events) EXPECT_TRUE(feedInput(e, kDense, tracker));
    const InputSnapshot frame = tracker.takeFrame();
    EXPECT_FLOAT_EQ(frame.scroll.y, c.scroll) << c.what;
    // The wheel events carry their own mouse position, window point (100, 200); at 2 pixels per
    // point that is (200, 400), with no motion event needed before.
    EXPECT_EQ(frame.position, (Vec2{200, 400})) << c.what;
    EXPECT_EQ(tracker.takeFrame().scroll, (Vec2{})) << c.what;
  }
}

TEST(SdlInput, MouseAndFingersArriveInOutputPixelsAndWindowEventsAreNotInput) {
  PointerTracker tracker;
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 10;
  down.button.y = 20;
  EXPECT_TRUE(feedInput(down, kDense, tracker));
  InputSnapshot frame = tracker.takeFrame();
  EXPECT_TRUE(frame.primaryDown);
  EXPECT_EQ(frame.position, (Vec2{20, 40}));

  // A copy of the left press turned into a right release. The left button is still down at this
  // point, so a release that ignored the button would end the hold.
  SDL_Event right = down;
  right.type = SDL_MOUSEBUTTONUP;
  right.button.button = SDL_BUTTON_RIGHT;
  feedInput(right, kDense, tracker);
  EXPECT_TRUE(tracker.takeFrame().primaryHeld);  // only the left button counts

  SDL_Event finger{};
  finger.type = SDL_FINGERMOTION;
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  feedInput(finger, kDense, tracker);  // not the primary finger: ignored

  SDL_Event window{};
  window.type = SDL_WINDOWEVENT;
  EXPECT_FALSE(feedInput(window, kDense, tracker));
}

}  // namespace
}  // namespace engine::detail
