/*
 * Feeds mouse, touch and text events to a tracker and checks the snapshot taken at the end of the
 * frame. takeFrame also starts the next frame: it clears the press and release edges and the typed
 * text, while a held button stays held. Only one finger at a time counts as the pointer.
 */
#include "engine/input/PointerTracker.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {
struct Expect {
  bool held, down, up;
  Vec2 position;
};
}  // namespace

TEST(PointerTracker, FoldsEventsIntoOneSnapshotPerFrame) {
  // Each case feeds events for one frame after an optional set-up frame.
  struct Case {
    const char* name;
    std::function<void(PointerTracker&)> before;  // a frame already taken
    std::function<void(PointerTracker&)> events;
    Expect expect;
  } cases[] = {
      {"press", nullptr, [](PointerTracker& p) { p.mousePressed({3, 4}); }, {true, true, false, {3, 4}}},
      {"hold", [](PointerTracker& p) { p.mousePressed({3, 4}); },
       [](PointerTracker& p) { p.mouseMoved({9, 9}); }, {true, false, false, {9, 9}}},
      {"release", [](PointerTracker& p) { p.mousePressed({3, 4}); },
       [](PointerTracker& p) { p.mouseReleased({5, 6}); }, {false, false, true, {5, 6}}},
      {"press and release in one frame", nullptr,
       [](PointerTracker& p) {
         // Held ends as false, but down and up are both set, so a tap shorter than a frame is not
         // lost.
         p.mousePressed({1, 1});
         p.mouseReleased({2, 2});
       },
       {false, true, true, {2, 2}}},
      {"release without press", nullptr, [](PointerTracker& p) { p.mouseReleased({1, 1}); },
       {false, false, false, {1, 1}}},
      {"first touch is primary", nullptr,
       [](PointerTracker& p) {
         // Finger 8 moves and lifts, yet the position stays at finger 7's point and no release is
         // reported.
         p.touchStarted(7, {10, 10});
         p.touchStarted(8, {50, 50});
         p.touchMoved(8, {60, 60});
         p.touchEnded(8, {60, 60});
       },
       {true, true, false, {10, 10}}},
      {"primary finger lifts", [](PointerTracker& p) { p.touchStarted(7, {10, 10}); },
       [](PointerTracker& p) {
         p.touchMoved(7, {12, 14});
         p.touchEnded(7, {12, 14});
       },
       {false, false, true, {12, 14}}},
      {"a finger down after the primary lifted becomes primary",
       [](PointerTracker& p) {
         // Finger 2 is still down when finger 1 lifts, but does not take over; the next finger to
         // land does.
         p.touchStarted(1, {0, 0});
         p.touchStarted(2, {5, 5});
         p.touchEnded(1, {0, 0});
       },
       [](PointerTracker& p) { p.touchStarted(3, {8, 8}); }, {true, true, false, {8, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PointerTracker p;
    if (c.before) {
      c.before(p);
      // Taking the set-up frame uses up its edges, so the hold case sees held without a new down.
      p.takeFrame();
    }
    c.events(p);
    InputSnapshot s = p.takeFrame();
    EXPECT_EQ(s.primaryHeld, c.expect.held);
    EXPECT_EQ(s.primaryDown, c.expect.down);
    EXPECT_EQ(s.primaryUp, c.expect.up);
    EXPECT_EQ(s.position, c.expect.position);
  }
}

TEST(PointerTracker, TypedTextBelongsToOneFrame) {
  PointerTracker p;
  p.textTyped("ab");
  p.textTyped("中");
  EXPECT_EQ(p.takeFrame().text, "ab中");
  EXPECT_EQ(p.takeFrame().text, "");
}
