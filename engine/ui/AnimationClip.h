#pragma once
// One animator state: keyframed tracks over the nodes below the animator and timed events.
// Pure data plus sampling; Animator applies the samples to nodes and delivers the events.
//
// Properties a track can drive:
//   AnchoredPosition  x, y of the target's RectTransform (design units)
//   Scale             x, y, z of the target node's local scale
//   Alpha             the alpha of the target's graphic colour (Image, RawImage, Text), 0..1
//   Active            the target node's own active flag; a step, never interpolated
// Between two keys values are interpolated linearly; before the first key a track holds the
// first value, after the last key the last value.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimProperty { AnchoredPosition, Scale, Alpha, Active };

// The property's name as templates write it ("anchoredPosition", "scale", "alpha", "active").
std::optional<AnimProperty> animPropertyFromName(std::string_view name);
// How many numbers one key value of the property has (Active: 1, true = 1).
int animPropertyArity(AnimProperty property);

struct AnimKey {
  float time = 0;  // seconds from the state's start
  float value[3] = {0, 0, 0};
};

struct AnimTrack {
  std::string target;  // child path from the animator's node, '/'-separated; "" = the node itself
  AnimProperty property = AnimProperty::Scale;
  std::vector<AnimKey> keys;  // sorted by time

  // The value at time t (only the first animPropertyArity numbers are meaningful).
  AnimKey sample(float t) const;
};

struct AnimEvent {
  float time = 0;
  std::string function;  // the receiver's handler name, e.g. "ANIEnd"
  int intArg = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds; 0 = a pose
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;  // sorted by time

  // Calls `fire` for the events whose time lies in the window (from, to] of the state's own
  // clock, where `from` < 0 stands for "just started" so that events at time 0 are included.
  // A looping clip whose window passes its end wraps around and fires the start again.
  void eventsBetween(float from, float to, const std::function<void(const AnimEvent&)>& fire) const;
};

}  // namespace engine
