/*
 * Runs a clip's clock and writes its samples to scene nodes. Playing a state resolves its track
 * paths once into bound_, and each advance then delivers the events the clock passed, moves the
 * clock and writes the pose through those bindings. Events come before the pose, and playSerial_
 * tells advance whether a handler started a state in the meantime.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void applyValue(Node& n, AnimProperty property, const AnimKey& k) {
  switch (property) {
    case AnimProperty::AnchoredPosition:
      if (auto* rt = n.getComponent<RectTransform>()) rt->setAnchoredPosition({k.value[0], k.value[1]});
      break;
    case AnimProperty::Scale:
      n.setLocalScale({k.value[0], k.value[1], k.value[2]});
      break;
    case AnimProperty::Alpha:
      for (Graphic* g : n.getComponents<Graphic>()) g->setAlpha(k.value[0]);
      break;
    case AnimProperty::Active:
      n.setActive(k.value[0] != 0);
      break;
  }
}

}  // namespace

void Animator::addState(AnimationClip clip) {
  std::string name = clip.name;
  states_[name] = std::move(clip);
}

bool Animator::hasState(std::string_view name) const { return states_.find(name) != states_.end(); }

// Targets are bound before the pose is applied, because applyPose walks only bound_. Events at
// time 0 are not fired here; they wait for the next advance.
void Animator::play(std::string_view name) {
  auto it = states_.find(name);
  if (it == states_.end()) {
    Log::error("Animator on \"" + (node() ? node()->name() : std::string("?")) + "\": no state named \"" +
               std::string(name) + "\"");
    return;
  }
  current_ = it->first;
  ++playSerial_;
  time_ = 0;
  justStarted_ = true;
  bindTargets(it->second);
  applyPose(it->second, 0);
}

// bound_ stays empty because its entries point into the source's clips and at the source's nodes;
// onCloned fills it again. justStarted_ is copied, so a copy made before the first advance still
// fires its events at time 0.
Animator::Animator(const Animator& other)
    : ComponentOf<Animator>(other),
      states_(other.states_),
      defaultState_(other.defaultState_),
      current_(other.current_),
      time_(other.time_),
      justStarted_(other.justStarted_) {}

void Animator::onCloned(const CloneMap&) {
  auto it = states_.find(current_);
  if (it != states_.end()) bindTargets(it->second);
}

void Animator::start() {
  if (current_.empty() && !defaultState_.empty()) play(defaultState_);
}

void Animator::advance(float dt) {
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimationClip& clip = it->second;
  // A negative start makes the window include events at time 0; otherwise the lower bound is
  // exclusive, so an event exactly at time_ is not fired twice.
  const float from = justStarted_ ? -1 : time_;
  justStarted_ = false;
  float to = time_ + dt;
  // Once a handler calls play, the serial differs: the old state's remaining events are dropped
  // and its time and pose do not overwrite the new ones.
  const int serial = playSerial_;
  clip.eventsBetween(from, to, [&](const AnimEvent& e) {
    if (playSerial_ == serial) deliver(e);
  });
  if (playSerial_ != serial) return;  // an event handler played a state: it owns the clock now
  // A loop of length 2 at 1.9 advanced by 0.3 goes on at 0.2; any other clip stops at its length,
  // after which the clock no longer changes and no redraw is requested.
  if (clip.loop && clip.length > 0)
    to = std::fmod(to, clip.length);
  else if (to > clip.length)
    to = clip.length;
  if (to != time_) SceneChanges::mark();  // a state with time left to play keeps the screen drawn
  time_ = to;
  applyPose(clip, time_);
}

void Animator::bindTargets(const AnimationClip& clip) {
  bound_.clear();
  for (const AnimTrack& t : clip.tracks) {
    Node* target = childAtPath(node(), t.target);
    if (!target) {
      Log::error("Animator on \"" + (node() ? node()->name() : std::string("?")) + "\", state \"" + clip.name +
                 "\": no node at \"" + t.target + "\"");
      continue;
    }
    // The pointer refers to an element of the clip's own track vector, so it is valid only while
    // that vector is left unchanged.
    bound_.push_back({&t, target});
  }
}

void Animator::applyPose(const AnimationClip& clip, float t) {
  for (const BoundTrack& b : bound_)
    if (Node* n = b.target.get()) applyValue(*n, b.track->property, b.track->sample(t));
}

void Animator::deliver(const AnimEvent& e) {
  Node* n = node();
  if (!n) return;
  const std::string arg = std::to_string(e.intArg);
  for (int i = 0; i < n->componentCount(); ++i)
    if (const auto* handler = n->component(i)->findMessageHandler(e.function)) (*handler)(arg);
}

}  // namespace engine
