#pragma once
// UIEvent<Args...>: the listener list of a widget event (a button's click, a slider's value
// change, ...). Listeners run in the order they were added. A listener may add or remove
// listeners while the event runs: the running call uses the list as it was when it began, and
// a listener removed during the call is not called afterwards in it.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  // Returns an id for removeListener.
  Id addListener(Listener listener) {
    const Id id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  void removeListener(Id id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return;
    (*it)->live = false;
    entries_.erase(it);
  }
  void removeAllListeners() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (e->live) e->listener(args...);
  }

  // Copies of a widget (template instances) start without listeners: listeners are wired in
  // code, per instance.
  UIEvent() = default;
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) { return *this; }

 private:
  struct Entry {
    Id id;
    Listener listener;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
};

}  // namespace engine
