#pragma once
// Routine: a timed routine written as a C++20 coroutine. It runs on the main thread inside
// the frame, hosted by a component (see Routines) and ended with it:
//
//   Routine swell(Node* n) {
//     for (float t = 0; t < 0.3f; t += Time::deltaTime()) { ...; co_await nextFrame(); }
//   }
//
// What a routine may wait for (each wait ends in a later frame than the one it began in,
// never in the same one):
//   nextFrame()             the next frame's routine pass
//   waitSeconds(s)          until game time (scaled) has advanced s seconds
//   waitRealSeconds(s)      until real time has advanced s seconds (ignores the time scale)
//   waitUntil(predicate)    the first routine pass in a later frame where predicate() is true
//                           (a predicate that throws ends the routine with an error log)
#include <coroutine>
#include <exception>
#include <functional>

namespace engine {

namespace detail {
struct Wait {
  enum class Kind { None, NextFrame, Seconds, RealSeconds, Until } kind = Kind::None;
  float seconds = 0;
  std::function<bool()> until;
  // Filled in by the scheduler when the routine suspends.
  double deadline = 0;
  long long frame = 0;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::Wait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

namespace detail {
inline WaitAwaiter awaitFor(Wait::Kind kind, float seconds = 0, std::function<bool()> until = {}) {
  Wait w;
  w.kind = kind;
  w.seconds = seconds;
  w.until = std::move(until);
  return {std::move(w)};
}
}  // namespace detail

inline detail::WaitAwaiter nextFrame() { return detail::awaitFor(detail::Wait::Kind::NextFrame); }
inline detail::WaitAwaiter waitSeconds(float seconds) { return detail::awaitFor(detail::Wait::Kind::Seconds, seconds); }
inline detail::WaitAwaiter waitRealSeconds(float seconds) {
  return detail::awaitFor(detail::Wait::Kind::RealSeconds, seconds);
}
inline detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return detail::awaitFor(detail::Wait::Kind::Until, 0, std::move(predicate));
}

}  // namespace engine
