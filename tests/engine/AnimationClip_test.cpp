/*
 * Pins down how a track is sampled around its keys and which events a clip hands out as time
 * passes. The sampling tests call sample directly; the event tests go through fired, which turns
 * the callbacks of eventsBetween into a list, so that order and repeats both show.
 */
#include "engine/ui/AnimationClip.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AnimTrack track(AnimProperty p, std::vector<AnimKey> keys) { return AnimTrack{"", p, std::move(keys)}; }

TEST(AnimationClip, SamplesLinearlyAndHoldsTheEnds) {
  const AnimTrack t = track(AnimProperty::Scale, {{0.5f, {1, 1, 1}}, {1.5f, {2, 3, 1}}});
  struct Case {
    float time;
    float x, y;
  };
  // Time 1.0 is halfway between the keys: x is 1.5 and y is 1 + 0.5 * 2 = 2.
  const Case cases[] = {{0, 1, 1}, {0.5f, 1, 1}, {1.0f, 1.5f, 2}, {1.5f, 2, 3}, {9, 2, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const AnimKey k = t.sample(c.time);
    EXPECT_FLOAT_EQ(k.value[0], c.x);
    EXPECT_FLOAT_EQ(k.value[1], c.y);
  }
}

TEST(AnimationClip, ActiveStepsInsteadOfBlending) {
  const AnimTrack t = track(AnimProperty::Active, {{0, {0}}, {1, {1}}, {2, {0}}});
  EXPECT_EQ(t.sample(0.99f).value[0], 0);
  EXPECT_EQ(t.sample(1.0f).value[0], 1);
  EXPECT_EQ(t.sample(1.99f).value[0], 1);
  EXPECT_EQ(t.sample(2.5f).value[0], 0);
}

std::vector<int> fired(const AnimationClip& clip, float from, float to) {
  std::vector<int> out;
  clip.eventsBetween(from, to, [&](const AnimEvent& e) { out.push_back(e.intArg); });
  return out;
}

TEST(AnimationClip, FiresEachEventOnceAsTimePasses) {
  AnimationClip clip{"tip", 1.0f, false, {}, {{0, "ANIEnd", 0}, {0.5f, "ANIEnd", 5}, {1.0f, "ANIEnd", 10}}};
  // A window leaves out its start and includes its end, so adjoining windows share no event.
  EXPECT_EQ(fired(clip, -1, 0.2f), (std::vector<int>{0}));  // just started: time 0 included
  EXPECT_EQ(fired(clip, 0.2f, 0.5f), (std::vector<int>{5}));
  EXPECT_EQ(fired(clip, 0.5f, 0.7f), (std::vector<int>{}));  // 0.5 belonged to the last window
  EXPECT_EQ(fired(clip, 0.7f, 3.0f), (std::vector<int>{10}));
}

TEST(AnimationClip, LoopingClipWrapsAroundItsEnd) {
  AnimationClip clip{"move", 1.0f, true, {}, {{0, "ANIEnd", 0}, {0.5f, "ANIEnd", 5}}};
  EXPECT_EQ(fired(clip, 0.8f, 1.6f), (std::vector<int>{0, 5}));
  // The window passes 0.5, 1.0, 1.5, 2.0 and 2.5, hence five events over three laps.
  EXPECT_EQ(fired(clip, 0.4f, 2.6f), (std::vector<int>{5, 0, 5, 0, 5}));
}

}  // namespace
}  // namespace engine
