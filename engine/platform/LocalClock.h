#pragma once
// One reading of the local calendar date and time, to the second. The game's
// wall-clock rules (stamina regeneration, the daily reset) read time only here,
// so tests drive them with FixedLocalClock instead of waiting.
#include <functional>

namespace engine {

struct LocalDateTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59 (a leap second reads as 59)
  bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  // The current local date and time (the installed source's, when there is one).
  static LocalDateTime now();

  // Replaces where now() reads from; nullptr restores the system clock.
  // Returns the previous source.
  using Source = std::function<LocalDateTime()>;
  static Source setSource(Source source);
};

// A hand-set clock, installed while it lives: now() answers whatever was set last.
class FixedLocalClock {
 public:
  explicit FixedLocalClock(LocalDateTime time);
  ~FixedLocalClock();
  FixedLocalClock(const FixedLocalClock&) = delete;
  FixedLocalClock& operator=(const FixedLocalClock&) = delete;

  void set(LocalDateTime time) { time_ = time; }
  const LocalDateTime& time() const { return time_; }

 private:
  LocalDateTime time_;
  LocalClock::Source previous_;
};

}  // namespace engine
