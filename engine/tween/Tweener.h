#pragma once
// Tweener: moves one value (float, Vec2 or Vec3) from the value it has when the tweener
// starts playing (after its delay; for a sequence, when the sequence reaches it) to an end
// value over a duration, through an easing curve. It reads and writes through a getter
// and setter and is bound to an owner node: when the owner is destroyed it ends quietly.
// A zero (or negative) duration writes the end value as soon as it starts.
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/util/Math.h"

namespace engine {

class Tweener : public Tween {
 public:
  Tweener& setEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  float duration() const { return duration_; }

 protected:
  Tweener(Node& owner, float duration) : owner_(&owner), duration_(duration) {}
  void beginLoop(bool first) override;
  float playLoop(float dt, bool& loopDone) override;
  void rewind() override;
  bool targetsAlive() const override { return static_cast<bool>(owner_); }
  // Captures the start value / writes the value at eased progress p (0..1).
  virtual void capture() = 0;
  virtual void write(float p) = 0;

 private:
  Handle<Node> owner_;
  float duration_;
  float elapsed_ = 0;
  bool captured_ = false;
  Ease ease_ = kDefaultEase;
};

// The tweener for one value type.
template <class V>
class ValueTweener final : public Tweener {
 public:
  using Getter = std::function<V()>;
  using Setter = std::function<void(const V&)>;
  ValueTweener(Node& owner, Getter get, Setter set, V to, float duration)
      : Tweener(owner, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  void capture() override { from_ = get_(); }
  void write(float p) override { set_(p >= 1 ? to_ : lerp(from_, to_, p)); }

 private:
  Getter get_;
  Setter set_;
  V from_{}, to_;
};

}  // namespace engine
