/*
 * Splits seconds by integer division and pads each part to two digits.
 */
#include "game/data/TimeFormat.h"

namespace hotfix {
namespace {

std::string twoDigits(std::int32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string TimeFormat::getTimeFM(std::int32_t time) {
  if (time <= 0) return "00:00";
  std::int32_t minutes = time / 60;
  std::int32_t seconds = time % 60;
  // From 600 s the minutes have two digits already; 599 gives "09:59".
  return (time < 600 ? "0" : "") + std::to_string(minutes) + ":" + twoDigits(seconds);
}

std::string TimeFormat::getTimeSFM(std::int32_t time) {
  if (time <= 0) return "00:00:00";
  std::int32_t hours = time / 3600;
  // The remainder drops whole hours: 3725 s is 62 minutes, shown as "01:02:05".
  std::int32_t minutes = (time / 60) % 60;
  std::int32_t seconds = time % 60;
  return (time < 36000 ? "0" : "") + std::to_string(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

}  // namespace hotfix
