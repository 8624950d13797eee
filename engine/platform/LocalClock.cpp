/*
 * Answers now() from one process-wide source slot: a filled slot is called, an empty one falls
 * through to the system clock. FixedLocalClock fills the slot and puts the earlier source back on
 * destruction, so nested ones must end in reverse order.
 */
#include "engine/platform/LocalClock.h"

#include <ctime>

namespace engine {
namespace {

LocalClock::Source& installedSource() {
  static LocalClock::Source source;
  return source;
}

LocalDateTime systemNow() {
  std::time_t seconds = std::time(nullptr);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  LocalDateTime now;
  // tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
  now.year = parts.tm_year + 1900;
  now.month = parts.tm_mon + 1;
  now.day = parts.tm_mday;
  now.hour = parts.tm_hour;
  now.minute = parts.tm_min;
  now.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
  return now;
}

}  // namespace

LocalDateTime LocalClock::now() {
  if (installedSource()) return installedSource()();
  return systemNow();
}

LocalClock::Source LocalClock::setSource(Source source) {
  Source previous = std::move(installedSource());
  installedSource() = std::move(source);
  return previous;
}

FixedLocalClock::FixedLocalClock(LocalDateTime time) : time_(time) {
  previous_ = LocalClock::setSource([this] { return time_; });
}

FixedLocalClock::~FixedLocalClock() { LocalClock::setSource(std::move(previous_)); }

}  // namespace engine
