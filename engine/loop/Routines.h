#pragma once
// Routines: the scheduler of timed routines. Each routine has a host component and lives
// no longer than it: a routine ends (its frame is freed, no more code runs) when the host
// is destroyed or its node is found inactive in the hierarchy at a routine pass. Starting
// a routine on a host that is inactive or being destroyed is refused with an error log.
//
// start() runs the routine at once up to its first wait; after that the loop resumes it
// in its routine pass (after the components' update, see Loop). A routine started during a
// pass is not resumed again in that pass.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

// Identifies one started routine; 0 is "none". Stopping a finished routine is harmless.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routines {
 public:
  Routines();
  ~Routines();
  Routines(const Routines&) = delete;
  Routines& operator=(const Routines&) = delete;

  RoutineHandle start(Component& host, Routine routine);
  // Ends the routine without running any more of it. A routine may stop itself; it then
  // ends at its next wait.
  void stop(RoutineHandle handle);
  void stopAll(const Component& host);
  bool isRunning(RoutineHandle handle) const;
  int count() const;

  // The loop's routine pass.
  void resumeDue();

 private:
  struct Entry;
  void advance(Entry& e);
  bool due(const Entry& e) const;
  void prune();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  bool inPass_ = false;
};

// The routines of the current loop (Loop::current()).
RoutineHandle startRoutine(Component& host, Routine routine);
void stopRoutine(RoutineHandle handle);

}  // namespace engine
