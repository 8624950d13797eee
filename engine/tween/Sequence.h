#pragma once
// Sequence: tweeners, intervals and callbacks played one after another. A tweener appended
// here is owned and played by the sequence (the runner no longer plays it on its own), and
// captures its start value when the sequence reaches it. A callback costs no time; several
// in a row all run in the same step. On a loop restart the tweeners' start values are
// written back, last tweener first, so the values return to where the first loop began.
// A sequence ends quietly when a node one of its tweeners writes to has gone.
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
 public:
  // `tween` must be new: not yet played and not in another sequence.
  Sequence& append(Tween& tween);
  Sequence& appendInterval(float seconds);
  Sequence& appendCallback(std::function<void()> callback);

 protected:
  void beginLoop(bool first) override;
  float playLoop(float dt, bool& loopDone) override;
  void rewind() override;
  bool targetsAlive() const override;

 private:
  friend class Tweens;
  Sequence() = default;
  struct Interval {
    float seconds;
  };
  using Item = std::variant<std::shared_ptr<Tween>, Interval, std::function<void()>>;
  std::vector<Item> items_;
  std::size_t next_ = 0;
  float intervalElapsed_ = 0;
};

}  // namespace engine
