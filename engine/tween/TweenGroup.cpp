#include "engine/tween/TweenGroup.h"

#include <algorithm>

namespace engine {

void TweenGroup::killAll() {
  // A killed tween's callbacks never run, so nothing can add to the group while it is walked.
  for (TweenHandle& h : handles_) h.kill();
  handles_.clear();
}

int TweenGroup::activeCount() const {
  return static_cast<int>(std::count_if(handles_.begin(), handles_.end(), [](const TweenHandle& h) { return h.isActive(); }));
}

void TweenGroup::prune() {
  handles_.erase(std::remove_if(handles_.begin(), handles_.end(), [](const TweenHandle& h) { return !h.isActive(); }),
                 handles_.end());
}

}  // namespace engine
