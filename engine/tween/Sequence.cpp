// Sequence: plays its items in order, carrying leftover time from one to the next.
#include "engine/tween/Sequence.h"

#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Setting parent_ makes the runner stop advancing the tween, and the shared pointer in items_
// keeps it alive once the runner drops it. A refused tween leaves the sequence unchanged.
Sequence& Sequence::append(Tween& tween) {
  if (&tween == this || tween.parent_ || tween.begun_) {
    Log::error("Sequence.append: the tween is already playing or in a sequence; append new tweens only");
    return *this;
  }
  tween.parent_ = this;
  items_.emplace_back(tween.shared_from_this());
  return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
  items_.emplace_back(Interval{seconds > 0 ? seconds : 0});
  return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
  items_.emplace_back(std::move(callback));
  return *this;
}

void Sequence::beginLoop(bool first) {
  if (!first) rewind();
  next_ = 0;
  intervalElapsed_ = 0;
}

void Sequence::rewind() {
  // Last first, so that when two tweeners share a value the earliest one's start wins.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (auto* t = std::get_if<std::shared_ptr<Tween>>(&*it)) (*t)->rewind();
}

float Sequence::playLoop(float dt, bool& loopDone) {
  while (next_ < items_.size()) {
    Item& item = items_[next_];
    if (auto* t = std::get_if<std::shared_ptr<Tween>>(&item)) {
      // Hold an owner here, and copy the callback below: the code they run may append to this
      // sequence, and growing items_ would leave `item` dangling.
      std::shared_ptr<Tween> keep = *t;
      dt = keep->advance(dt);
      // A tween whose node has gone hands back its time just as a finished one does, so without
      // this check the sequence would carry on to the next item.
      if (isActive() && !targetsAlive()) {
        kill();
        return 0;
      }
      if (keep->isActive()) return 0;
    } else if (auto* interval = std::get_if<Interval>(&item)) {
      const float remaining = interval->seconds - intervalElapsed_;
      if (dt < remaining - kEndSlack) {
        intervalElapsed_ += dt;
        return 0;
      }
      // With 0.1 s of the interval left and a dt of 0.25, 0.15 goes on to the next item. A dt that
      // falls short by less than kEndSlack hands on 0, not a negative time.
      dt = dt > remaining ? dt - remaining : 0;
      intervalElapsed_ = 0;
    } else {
      auto callback = std::get<std::function<void()>>(item);
      ++next_;
      if (callback) callback();
      if (!isActive()) return 0;
      continue;
    }
    ++next_;
  }
  loopDone = true;
  return dt;
}

// Looks at every item, played or not, so losing one node ends the whole sequence.
bool Sequence::targetsAlive() const {
  for (const Item& item : items_)
    if (auto* t = std::get_if<std::shared_ptr<Tween>>(&item))
      if (!(*t)->targetsAlive()) return false;
  return true;
}

}  // namespace engine
