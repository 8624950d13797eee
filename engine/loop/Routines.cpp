// Routine scheduling: resume what is due, end what lost its host.
#include "engine/loop/Routines.h"

#include <algorithm>
#include <string>

#include "engine/loop/Loop.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

// Runs coroutines on behalf of host components. A new routine runs to its first wait inside start,
// advance stamps that wait with the frame and a deadline, and resumeDue later asks due whether to
// resume it. Ending takes two stages: an entry is first marked ended, and prune then frees its
// coroutine, which is put off while a pass walks the list. Entries sit behind unique_ptr, so a
// reference to one stays valid when a running routine starts another and entries_ grows.
struct Routines::Entry {
  std::uint64_t id;
  Handle<Component> host;
  Routine::Handle co;
  bool running = false;
  bool ended = false;  // finished, failed or stopped
};

namespace {
bool hostCanRun(const Component* host) {
  return host && !host->isDestroyPending() && host->node() && host->node()->activeInHierarchy() &&
         !host->node()->isDestroyPending();
}
}  // namespace

Routines::Routines() = default;

Routines::~Routines() {
  for (auto& e : entries_)
    if (e->co) e->co.destroy();
}

RoutineHandle Routines::start(Component& host, Routine routine) {
  if (!hostCanRun(&host)) {
    Log::error("startRoutine: " + std::string(host.typeName()) +
               " cannot host a routine while its object is inactive or being destroyed");
    return {};
  }
  entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, host.handle(), routine.release()}));
  Entry& e = *entries_.back();
  // Taken before advance, because the prune below frees the entry if the routine finishes without
  // waiting.
  RoutineHandle handle{e.id};
  advance(e);
  if (!inPass_) prune();
  return handle;
}

// Logs the exception that ended a routine (its body or its waitUntil predicate threw).
static void logFailure(const Handle<Component>& hostHandle, std::exception_ptr error) {
  const std::string host = hostHandle ? std::string(hostHandle->typeName()) : "a destroyed component";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& ex) {
    Log::error("routine of " + host + " failed: " + ex.what());
  } catch (...) {
    Log::error("routine of " + host + " failed with an unknown exception");
  }
}

void Routines::advance(Entry& e) {
  SceneChanges::mark();  // the routine's code runs now and may change anything
  e.running = true;
  e.co.resume();
  e.running = false;
  if (e.co.done()) {
    e.ended = true;
    if (std::exception_ptr error = e.co.promise().error) logFailure(e.host, error);
    return;
  }
  detail::Wait& w = e.co.promise().wait;
  // Stamped after the resume, so due refuses this wait until frameCount has grown, even for
  // waitSeconds(0).
  w.frame = Time::state_.frameCount;
  // The base is the time the routine itself sees: a 0.5 s wait begun in the fixed step at 1.02 is
  // due once game time reaches 1.52, even if that frame's time was 1.03.
  if (w.kind == detail::Wait::Kind::Seconds)
    w.deadline = (Time::state_.inFixedStep ? Time::state_.fixedTime : Time::state_.time) + w.seconds;
  else if (w.kind == detail::Wait::Kind::RealSeconds)
    w.deadline = Time::state_.realtime + w.seconds;
}

bool Routines::due(const Entry& e) const {
  const detail::Wait& w = e.co.promise().wait;
  if (Time::state_.frameCount <= w.frame) return false;
  switch (w.kind) {
    case detail::Wait::Kind::Seconds: return Time::state_.time >= w.deadline;
    case detail::Wait::Kind::RealSeconds: return Time::state_.realtime >= w.deadline;
    // An empty predicate counts as true, so such a wait ends like nextFrame.
    case detail::Wait::Kind::Until: return !w.until || w.until();
    default: return true;
  }
}

void Routines::resumeDue() {
  inPass_ = true;
  const std::size_t n = entries_.size();  // routines started during the pass wait
  // Walks by index because a resumed routine may start another, and that push_back can reallocate
  // entries_ and invalidate iterators.
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.ended) continue;
    if (!hostCanRun(e.host.get())) {
      e.ended = true;
      continue;
    }
    bool ready = false;
    try {
      ready = due(e);
    } catch (...) {  // a throwing waitUntil predicate ends its routine like a throwing body
      e.ended = true;
      logFailure(e.host, std::current_exception());
      continue;
    }
    if (ready) advance(e);
  }
  inPass_ = false;
  prune();
}

void Routines::prune() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    // Destroying a coroutine that is not suspended is undefined behaviour, so a routine that stops
    // itself stays listed until it has suspended and a later prune runs.
    if (!e->ended || e->running) return false;
    e->co.destroy();
    return true;
  });
}

// Ids start at 1, so the empty handle matches no entry.
void Routines::stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) e->ended = true;
  if (!inPass_) prune();
}

void Routines::stopAll(const Component& host) {
  for (auto& e : entries_)
    if (e->host.get() == &host) e->ended = true;
  if (!inPass_) prune();
}

bool Routines::isRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return e->id == handle.id && !e->ended && hostCanRun(e->host.get());
  });
}

// Unlike isRunning, this still counts a routine whose host can no longer run until a pass marks it
// ended.
int Routines::count() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->ended; }));
}

RoutineHandle startRoutine(Component& host, Routine routine) {
  Loop* loop = Loop::current();
  if (!loop) {
    Log::error("startRoutine: no loop is running; create a Loop (or a TestDriver) first");
    return {};
  }
  return loop->routines().start(host, std::move(routine));
}

void stopRoutine(RoutineHandle handle) {
  if (Loop* loop = Loop::current()) loop->routines().stop(handle);
}

}  // namespace engine
