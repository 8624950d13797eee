/*
 * Checks the texts for a number of seconds, with and without hours, including negative input,
 * which shows as zero.
 */
#include "game/data/TimeFormat.h"

#include <gtest/gtest.h>

namespace hotfix {
namespace {

TEST(TimeFormat, MinutesAndSeconds) {
  struct Case {
    int time;
    const char* text;
  };
  // The first field has at least two digits but may grow: 6000 s are 100 minutes.
  for (Case c : {Case{-5, "00:00"}, Case{0, "00:00"}, Case{9, "00:09"}, Case{59, "00:59"}, Case{60, "01:00"},
                 Case{75, "01:15"}, Case{599, "09:59"}, Case{600, "10:00"}, Case{6000, "100:00"}}) {
    EXPECT_EQ(TimeFormat::getTimeFM(c.time), c.text) << c.time;
  }
}

TEST(TimeFormat, HoursMinutesAndSeconds) {
  struct Case {
    int time;
    const char* text;
  };
  // 3725 s = 1 h + 2 min + 5 s.
  for (Case c : {Case{-1, "00:00:00"}, Case{0, "00:00:00"}, Case{3725, "01:02:05"}, Case{35999, "09:59:59"},
                 Case{36000, "10:00:00"}, Case{360000, "100:00:00"}}) {
    EXPECT_EQ(TimeFormat::getTimeSFM(c.time), c.text) << c.time;
  }
}

}  // namespace
}  // namespace hotfix
