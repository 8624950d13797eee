/*
 * Turns calendar moments into seconds so that two can be subtracted. Whole years are counted from
 * year 1 and the remainder from each moment's own 1 January. No time zone enters, so the result
 * compares clock readings.
 */
#include "game/data/TiliTime.h"

namespace hotfix {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

// Floor division, so that years before 1 count the same way as later ones.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1 January of year 1 to 1 January of `year` (proleptic Gregorian).
std::int64_t daysBeforeYear(std::int32_t year) {
  std::int64_t y = static_cast<std::int64_t>(year) - 1;
  // For 2025, y is 2024: 738760 + 506 - 20 + 5 = 739251 days, 366 more than for 2024.
  return 365 * y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

}  // namespace

bool TiliTime::IsLeapYear(std::int32_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

std::int32_t TiliTime::GetDaysInMonth(std::int32_t year, std::int32_t month) {
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return DaysInMonth[static_cast<std::size_t>(month)];
}

std::int64_t TiliTime::GetTotalSecondsFromMonth() const {
  std::int64_t days = static_cast<std::int64_t>(day) - 1;
  // For 1 March 2024 this adds 31 + 29 = 60 days; the bound of 12 keeps a damaged month from
  // looping on.
  for (std::int32_t m = 1; m < month && m <= 12; ++m) days += GetDaysInMonth(year, m);
  return days * secondsPerDay + static_cast<std::int64_t>(hour) * 3600 + static_cast<std::int64_t>(minute) * 60 +
         second;
}

std::int64_t TiliTime::GetTimeDifferenceInSeconds(const std::optional<TiliTime>& other) const {
  if (!other) return 0;
  // From 31 December 2024 23:59:59 to the next midnight: 31622400 + 0 - 31622399 = 1 second.
  std::int64_t yearsApart = (daysBeforeYear(year) - daysBeforeYear(other->year)) * secondsPerDay;
  return yearsApart + GetTotalSecondsFromMonth() - other->GetTotalSecondsFromMonth();
}

void TiliTime::addTime(std::int32_t value) {
  // Adding 15 to 23:59:50 gives 65: second 5, then minute 0, hour 0 and one more day.
  std::int64_t total = static_cast<std::int64_t>(second) + value;
  second = static_cast<std::int32_t>(total % 60);
  total = static_cast<std::int64_t>(minute) + total / 60;
  minute = static_cast<std::int32_t>(total % 60);
  total = static_cast<std::int64_t>(hour) + total / 60;
  hour = static_cast<std::int32_t>(total % 24);
  day = static_cast<std::int32_t>(static_cast<std::int64_t>(day) + total / 24);
}

}  // namespace hotfix
