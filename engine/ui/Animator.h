#pragma once
// Animator: plays named states (AnimationClip) on its node and the nodes below it. play(name)
// starts a state from its beginning and shows its first pose at once; every frame (update, with
// the scaled frame time) the state's clock advances, the tracks' values are written and the
// events whose time has come are delivered. A state that does not loop holds its last pose; a
// looping one starts over. Playing the running state again restarts it.
//
// Events are delivered as messages: every component on the animator's node that registered a
// handler named like the event's function (Component::onMessage) is called with the event's
// integer as decimal text ("ANIEnd" with "1").
//
// The default state, if any, plays when the animator starts, unless a state was played before.
// Track targets are child paths ("Imageshou", "group/icon"); a target that does not exist is
// logged once per play and skipped.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

class Animator : public ComponentOf<Animator> {
 public:
  static constexpr std::string_view TypeName = "Animator";

  Animator() = default;
  // A copy keeps the states and the playing state; it binds its tracks to its own nodes.
  Animator(const Animator& other);

  void addState(AnimationClip clip);
  bool hasState(std::string_view name) const;
  void setDefaultState(std::string name) { defaultState_ = std::move(name); }

  // Starts the state; an unknown name is logged and changes nothing.
  void play(std::string_view name);
  // The playing state's name ("" before any), and its clock in seconds.
  const std::string& currentState() const { return current_; }
  float stateTime() const { return time_; }

  // Advances the playing state by dt seconds (update does this every frame).
  void advance(float dt);

 protected:
  void start() override;
  void onCloned(const CloneMap& map) override;
  void update(float dt) override { advance(dt); }

 private:
  struct BoundTrack {
    const AnimTrack* track;
    Handle<Node> target;
  };
  void bindTargets(const AnimationClip& clip);
  void applyPose(const AnimationClip& clip, float t);
  void deliver(const AnimEvent& e);

  std::map<std::string, AnimationClip, std::less<>> states_;
  std::string defaultState_;
  std::string current_;
  float time_ = 0;
  bool justStarted_ = false;
  int playSerial_ = 0;
  std::vector<BoundTrack> bound_;
};

}  // namespace engine
