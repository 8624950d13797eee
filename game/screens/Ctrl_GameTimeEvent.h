#pragma once
// The event message that pauses (playtime false) or resumes (playtime true) the region timer.
// The hint and add-time dialogs raise it on the event bus.

namespace hotfix {

struct Ctrl_GameTimeEvent {
  bool playtime = false;

  Ctrl_GameTimeEvent() = default;
  explicit Ctrl_GameTimeEvent(bool playtime_) : playtime(playtime_) {}
};

}  // namespace hotfix
