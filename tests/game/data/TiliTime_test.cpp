/*
 * Checks the calendar arithmetic behind the stamina clock: differences between two moments,
 * seconds since the start of a year, month lengths and adding seconds. The expected values are
 * worked out by hand from the Gregorian leap year rule, with spans chosen to cross leap days and
 * century years.
 */
#include "game/data/TiliTime.h"

#include <gtest/gtest.h>

namespace hotfix {
namespace {

constexpr std::int64_t day = 86400;

TEST(TiliTime, DifferencesAreExactAcrossYears) {
  struct Case {
    const char* name;
    TiliTime from;
    TiliTime to;
    std::int64_t seconds;
  };
  // Four years with a leap day have 4 x 365 + 1 = 1461 days; 1898 to 1902 has 1460, as 1900 is
  // common. The century from 1926 has 25 leap days, the one from 1850 only 24.
  Case cases[] = {
      {"new year after a leap year", {2024, 12, 31, 12, 0, 0}, {2025, 1, 1, 12, 0, 0}, day},
      {"new year after a common year", {2025, 12, 31, 12, 0, 0}, {2026, 1, 1, 12, 0, 0}, day},
      {"four years from a leap March", {2024, 3, 1, 0, 0, 0}, {2028, 3, 1, 0, 0, 0}, 1461 * day},
      {"four years over a century that is not leap", {1898, 3, 1, 0, 0, 0}, {1902, 3, 1, 0, 0, 0}, 1460 * day},
      {"leap day of a year divisible by 400", {2000, 2, 28, 0, 0, 0}, {2000, 3, 1, 0, 0, 0}, 2 * day},
      {"no leap day in 2100", {2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, day},
      {"backwards", {2026, 1, 1, 0, 0, 5}, {2025, 12, 31, 23, 59, 55}, -10},
      {"same moment", {2026, 6, 1, 8, 30, 0}, {2026, 6, 1, 8, 30, 0}, 0},
      {"within a day", {2026, 6, 1, 8, 30, 0}, {2026, 6, 1, 9, 45, 15}, 4515},
      {"a century with a leap 2000", {1926, 1, 1, 0, 0, 0}, {2026, 1, 1, 0, 0, 0}, 36525 * day},
      {"a century with a common 1900", {1850, 1, 1, 0, 0, 0}, {1950, 1, 1, 0, 0, 0}, 36524 * day},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.to.GetTimeDifferenceInSeconds(c.from), c.seconds);
    // Swapping the two moments must only change the sign.
    EXPECT_EQ(c.from.GetTimeDifferenceInSeconds(c.to), -c.seconds);
  }
  // Without a moment to compare with, the difference is 0.
  EXPECT_EQ(TiliTime(2026, 1, 1, 0, 0, 0).GetTimeDifferenceInSeconds(std::nullopt), 0);
}

TEST(TiliTime, SecondsFromTheStartOfTheYearCountTheLeapDay) {
  // January and February have 31 + 29 = 60 days in 2024, 59 in 2023.
  EXPECT_EQ(TiliTime(2024, 3, 1, 0, 0, 0).GetTotalSecondsFromMonth(), 60 * day);
  EXPECT_EQ(TiliTime(2023, 3, 1, 0, 0, 0).GetTotalSecondsFromMonth(), 59 * day);
  EXPECT_EQ(TiliTime(2023, 1, 1, 1, 2, 3).GetTotalSecondsFromMonth(), 3723);
  // A month outside 1..12 from a damaged record stays inside the month table.
  EXPECT_EQ(TiliTime(2023, 40, 1, 0, 0, 0).GetTotalSecondsFromMonth(), 365 * day);
}

TEST(TiliTime, DaysInMonthFollowTheGregorianRule) {
  struct Case {
    std::int32_t year, month, days;
  };
  // Months 0 and 13 don't exist and give 0 days.
  Case cases[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2023, 1, 31},
                  {2023, 4, 30}, {2023, 12, 31}, {2023, 0, 0},   {2023, 13, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    EXPECT_EQ(TiliTime::GetDaysInMonth(c.year, c.month), c.days);
  }
}

TEST(TiliTime, AddTimeCarriesUpToDaysButNotMonths) {
  TiliTime t(2026, 1, 31, 23, 59, 30);
  t.addTime(45);
  // 30 s + 45 s carries through minute and hour to midnight, and the day becomes 32 since months
  // are not touched.
  EXPECT_EQ(t, TiliTime(2026, 1, 32, 0, 0, 15));
  t.addTime(3 * 86400 + 3600);
  EXPECT_EQ(t, TiliTime(2026, 1, 35, 1, 0, 15));
}

}  // namespace
}  // namespace hotfix
