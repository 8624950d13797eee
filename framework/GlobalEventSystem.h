#pragma once
// GlobalEventSystem: the static, typed publish-and-subscribe bus. Handlers subscribe per event
// class and are called, in subscription order, with the event object of each Trigger.
//
// While a dispatch runs, subscriptions and unsubscriptions are queued and applied when it ends;
// the dispatch itself works on a snapshot of the handler list. The dispatch flag is one boolean,
// not a depth count: a nested Trigger from inside a handler clears it and runs the queue, so the
// outer dispatch's remaining handlers then change the lists at once (never its snapshot).
// An exception thrown by a handler is logged at error level ("事件处理异常: " and its text) and
// the remaining handlers still run. Main thread only; there is no protection against threads.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/EventHandler.h"

namespace FW {

class GlobalEventSystem {
 public:
  template <class T>
  static void Subscribe(EventHandler<T> handler) {
    if (!handler) return;
    if (!isDispatching) {
      AddHandler<T>(std::move(handler));
    } else {
      pendingActions.push_back([h = std::move(handler)] { AddHandler<T>(h); });
    }
  }

  template <class T>
  static void Unsubscribe(EventHandler<T> handler) {
    if (!handler) return;
    if (!isDispatching) {
      RemoveHandler<T>(handler);
    } else {
      pendingActions.push_back([h = std::move(handler)] { RemoveHandler<T>(h); });
    }
  }

  template <class T>
  static void Trigger(const T& event) {
    auto it = eventHandlers.find(typeid(T));
    if (it == eventHandlers.end()) return;
    isDispatching = true;
    try {
      const std::vector<EventHandler<T>> snapshot = static_cast<List<T>&>(*it->second).handlers;
      for (const auto& handler : snapshot) callGuarded([&] { handler(event); });
    } catch (...) {
      endDispatch();
      throw;
    }
    endDispatch();
  }

  // Empties T's list; the class keeps its (empty) entry, so a later Trigger still dispatches.
  template <class T>
  static void Clear() {
    auto it = eventHandlers.find(typeid(T));
    if (it != eventHandlers.end()) static_cast<List<T>&>(*it->second).handlers.clear();
  }

  // Drops every list and every queued change.
  static void ClearAll();

  // Inspection: whether T has an entry, and how many handlers it lists.
  template <class T>
  static bool hasEntry() {
    return eventHandlers.count(typeid(T)) != 0;
  }
  template <class T>
  static std::size_t handlerCount() {
    auto it = eventHandlers.find(typeid(T));
    return it == eventHandlers.end() ? 0 : static_cast<List<T>&>(*it->second).handlers.size();
  }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
  };
  template <class T>
  struct List final : ListBase {
    std::vector<EventHandler<T>> handlers;
  };

  template <class T>
  static void AddHandler(const EventHandler<T>& handler) {
    auto& slot = eventHandlers[typeid(T)];
    if (!slot) slot = std::make_unique<List<T>>();
    auto& handlers = static_cast<List<T>&>(*slot).handlers;
    for (const auto& h : handlers) {
      if (h == handler) return;
    }
    handlers.push_back(handler);
  }

  template <class T>
  static void RemoveHandler(const EventHandler<T>& handler) {
    auto it = eventHandlers.find(typeid(T));
    if (it == eventHandlers.end()) return;
    auto& handlers = static_cast<List<T>&>(*it->second).handlers;
    for (auto h = handlers.begin(); h != handlers.end(); ++h) {
      if (*h == handler) {
        handlers.erase(h);
        break;
      }
    }
    if (handlers.empty()) eventHandlers.erase(it);
  }

  // Runs one handler call; an exception is logged and swallowed.
  static void callGuarded(const std::function<void()>& call);
  // Clears the flag and runs the queued list changes, oldest first.
  static void endDispatch();

  static inline std::unordered_map<std::type_index, std::unique_ptr<ListBase>> eventHandlers;
  static inline std::deque<std::function<void()>> pendingActions;
  static inline bool isDispatching = false;
};

}  // namespace FW
