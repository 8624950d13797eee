#pragma once
// A calendar moment in local time, to the second, as the stamina record stores
// it, with its own second arithmetic. Differences are exact across any span of
// years (Gregorian leap years); months outside 1..12 count as empty so that a
// damaged record cannot index past the month table.
#include <array>
#include <cstdint>
#include <optional>

#include "game/data/RecordTraits.h"

namespace hotfix {

struct TiliTime {
  std::int32_t year = 0;
  std::int32_t month = 0;   // 1..12
  std::int32_t day = 0;     // 1..31
  std::int32_t hour = 0;    // 0..23
  std::int32_t minute = 0;  // 0..59
  std::int32_t second = 0;  // 0..59

  TiliTime() = default;
  TiliTime(std::int32_t year_, std::int32_t month_, std::int32_t day_, std::int32_t hour_, std::int32_t minute_,
           std::int32_t second_)
      : year(year_), month(month_), day(day_), hour(hour_), minute(minute_), second(second_) {}

  // Days per month, indexed by month; index 0 is never used.
  static constexpr std::array<std::int32_t, 13> DaysInMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  static bool IsLeapYear(std::int32_t year);
  // 29 for February of a leap year, else DaysInMonth[month]; 0 for a month outside 1..12.
  static std::int32_t GetDaysInMonth(std::int32_t year, std::int32_t month);

  // Seconds from 1 January 00:00:00 of this moment's own year.
  std::int64_t GetTotalSecondsFromMonth() const;
  // Seconds from `other` to this moment (negative when `other` is later); 0 when absent.
  std::int64_t GetTimeDifferenceInSeconds(const std::optional<TiliTime>& other) const;

  // Adds `value` seconds, carrying into minutes, hours and days but not into
  // months (second and minute modulo 60, hour modulo 24).
  void addTime(std::int32_t value);

  bool operator==(const TiliTime&) const = default;
};

// The six parts are properties in the stored class; their stored member names
// are the hidden backing-field names derived from the property names.
template <>
struct RecordTraits<TiliTime> {
  static constexpr std::string_view className = "hotfix.TiliTime";
  template <class V, class R>
  static void describe(V& v, R& r) {
    v("<year>k__BackingField", r.year);
    v("<month>k__BackingField", r.month);
    v("<day>k__BackingField", r.day);
    v("<hour>k__BackingField", r.hour);
    v("<minute>k__BackingField", r.minute);
    v("<second>k__BackingField", r.second);
  }
};

}  // namespace hotfix
