/*
 * Samples keyframed tracks at a point in time and finds the timed events inside a time window.
 * Both calls are const and keep no playback position, so the caller owns the clock and passes it
 * in each time.
 */
#include "engine/ui/AnimationClip.h"

#include <cmath>

#include "engine/util/Math.h"

namespace engine {

std::optional<AnimProperty> animPropertyFromName(std::string_view name) {
  if (name == "anchoredPosition") return AnimProperty::AnchoredPosition;
  if (name == "scale") return AnimProperty::Scale;
  if (name == "alpha") return AnimProperty::Alpha;
  if (name == "active") return AnimProperty::Active;
  return std::nullopt;
}

int animPropertyArity(AnimProperty property) {
  switch (property) {
    case AnimProperty::AnchoredPosition: return 2;
    case AnimProperty::Scale: return 3;
    case AnimProperty::Alpha:
    case AnimProperty::Active: return 1;
  }
  return 1;
}

AnimKey AnimTrack::sample(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().time) return keys.front();
  if (t >= keys.back().time) return keys.back();
  // The early returns leave t strictly between the first and last key times, so the scan needs no
  // bounds test. Keys at 0, 1 and 3 with t = 2 give a = 1, b = 3 and k = 0.5.
  size_t i = 1;
  while (keys[i].time < t) ++i;
  const AnimKey& a = keys[i - 1];
  const AnimKey& b = keys[i];
  // A step takes effect exactly at its key's time: the earlier key holds until then.
  if (property == AnimProperty::Active) return t < b.time ? a : b;
  const float span = b.time - a.time;
  const float k = span > 0 ? (t - a.time) / span : 1.0f;
  AnimKey out{t, {}};
  for (int c = 0; c < 3; ++c) out.value[c] = lerp(a.value[c], b.value[c], k);
  return out;
}

void AnimationClip::eventsBetween(float from, float to, const std::function<void(const AnimEvent&)>& fire) const {
  auto fireWindow = [&](float lo, float hi, bool includeLo) {
    for (const AnimEvent& e : events)
      if ((e.time > lo || (includeLo && e.time == lo)) && e.time <= hi) fire(e);
  };
  if (!loop || length <= 0 || to <= length) {
    fireWindow(from < 0 ? 0 : from, to, from < 0);
    return;
  }
  // Looping past the end: the rest of this lap, then whole laps, then the start of the last.
  fireWindow(from < 0 ? 0 : from, length, from < 0);
  // With length 2, from 1.5 and to 5, the first window is (1.5, 2], remaining is 3, one whole lap
  // [0, 2] follows, and the last window is [0, 1].
  float remaining = to - length;
  while (remaining > length) {
    fireWindow(0, length, true);
    remaining -= length;
  }
  fireWindow(0, remaining, true);
}

}  // namespace engine
