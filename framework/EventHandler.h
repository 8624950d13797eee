#pragma once
// A handler of one event class for the event bus: a callable with an identity, so that
// subscribing the same handler twice lists it once and unsubscribing finds it again.
//
// Two handlers are equal when they call the same member function on the same object, or the
// same free function. A handler made from any other callable (a lambda) is equal only to its
// own copies. A default-constructed handler is null; the bus ignores null handlers.
#include <functional>
#include <memory>
#include <typeinfo>

namespace FW {

template <class T>
class EventHandler {
 public:
  EventHandler() = default;

  template <class C>
  EventHandler(C* target, void (C::*method)(const T&))
      : call_(target ? std::function<void(const T&)>([target, method](const T& e) { (target->*method)(e); })
                     : std::function<void(const T&)>()),
        identity_(target ? std::make_shared<MemberIdentity<C>>(target, method) : nullptr) {}

  EventHandler(void (*function)(const T&))  // NOLINT: a free function converts implicitly
      : call_(function ? std::function<void(const T&)>(function) : std::function<void(const T&)>()),
        identity_(function ? std::make_shared<FunctionIdentity>(function) : nullptr) {}

  // Any other callable; equal only to copies of this handler.
  static EventHandler fromCallable(std::function<void(const T&)> callable) {
    EventHandler h;
    if (callable) {
      h.call_ = std::move(callable);
      h.identity_ = std::make_shared<UniqueIdentity>();
    }
    return h;
  }

  explicit operator bool() const { return static_cast<bool>(call_); }
  void operator()(const T& event) const { call_(event); }

  bool operator==(const EventHandler& other) const {
    if (!identity_ || !other.identity_) return !identity_ && !other.identity_;
    return identity_ == other.identity_ || identity_->equals(*other.identity_);
  }

 private:
  struct Identity {
    virtual ~Identity() = default;
    virtual bool equals(const Identity& other) const = 0;
  };
  template <class C>
  struct MemberIdentity final : Identity {
    MemberIdentity(C* t, void (C::*m)(const T&)) : target(t), method(m) {}
    bool equals(const Identity& other) const override {
      auto* o = dynamic_cast<const MemberIdentity*>(&other);
      return o && o->target == target && o->method == method;
    }
    C* target;
    void (C::*method)(const T&);
  };
  struct FunctionIdentity final : Identity {
    explicit FunctionIdentity(void (*f)(const T&)) : function(f) {}
    bool equals(const Identity& other) const override {
      auto* o = dynamic_cast<const FunctionIdentity*>(&other);
      return o && o->function == function;
    }
    void (*function)(const T&);
  };
  struct UniqueIdentity final : Identity {
    bool equals(const Identity&) const override { return false; }  // only the same pointer matches
  };

  std::function<void(const T&)> call_;
  std::shared_ptr<const Identity> identity_;
};

}  // namespace FW
