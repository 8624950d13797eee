/*
 * Exercises the stamina rules against a temporary data directory and a clock the tests set by
 * hand. TiliManage keeps one static record; read loads it from "gametilidata", useTili spends a
 * point, AddTimeTili adds a point for every 900 s up to the maximum of 3, and AddADTili books
 * adverts. Tests set up the static record or a stored file, move the clock, call one of these and
 * compare memory with the file. Assigning a fresh Game_Tili before read stands for a restart of
 * the game.
 */
#include "game/data/TiliManage.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/DataDir.h"
#include "engine/platform/LocalClock.h"
#include "game/data/GArchive.h"

namespace hotfix {
namespace {

class TiliManageTest : public ::testing::Test {
 protected:
  // The record is static and outlives a test, so it is put back to its defaults here. The
  // directory and the clock are members and therefore new for each test.
  void SetUp() override { TiliManage::tili = Game_Tili{}; }

  // Moves the clock by `seconds` (within one month, which these tests keep to).
  void advance(int seconds) {
    // addTime carries seconds up into days but leaves the month alone, so a step past the last day
    // of a month would give a date such as 32 March.
    TiliTime t = at(clock.time());
    t.addTime(seconds);
    clock.set({t.year, t.month, t.day, t.hour, t.minute, t.second});
  }
  static TiliTime at(const engine::LocalDateTime& d) { return {d.year, d.month, d.day, d.hour, d.minute, d.second}; }
  TiliTime now() const { return at(clock.time()); }

  std::filesystem::path file() const { return dir.path() / "gametilidata.dat"; }
  // When the read yields no record this gives a default one, so a comparison with default values
  // alone doesn't prove that a file exists.
  Game_Tili stored() const { return GArchive::read<Game_Tili>("gametilidata").value_or(Game_Tili{}); }

  // A stored record with its clock and day stamp at the current moment.
  Game_Tili storeStampedNow(std::int32_t stamina, std::int32_t adverts) {
    // maxtili and haswx keep their defaults. Only the file is written; the static record stays as
    // it was until a test calls read.
    Game_Tili record;
    record.tili = stamina;
    record.time = now();
    record.wxtlcount = adverts;
    record.wxtltime = now();
    GArchive::save(record, "gametilidata");
    return record;
  }

  engine::TemporaryDataDir dir;
  // Nine in the morning on the 10th leaves room for tests to advance several hours without
  // changing the date.
  engine::FixedLocalClock clock{{2026, 3, 10, 9, 0, 0}};
};

TEST_F(TiliManageTest, FirstLoadWithoutAFileStampsTheDayAndWrites) {
  TiliManage::read();
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_EQ(TiliManage::tili.time, now());
  EXPECT_EQ(TiliManage::tili.wxtltime, now());
  EXPECT_EQ(stored(), TiliManage::tili);
}

TEST_F(TiliManageTest, ASpendRestartsTheClockOnlyBelowTheMaximum) {
  struct Case {
    const char* name;
    std::int32_t before;
    std::int32_t after;
    bool clockRestarts;
  };
  // What counts is the stamina left after the spend: 3 becomes 2, below the maximum of 3, and the
  // clock starts; 4 becomes 3, still full, and the clock keeps its old stamp.
  Case cases[] = {
      {"2 of 3 with 800 s gathered loses them", 2, 1, true},
      {"3 of 3 starts the clock", 3, 2, true},
      {"4 of 3 after an advert leaves the clock", 4, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TiliTime earlier = now();
    // 800 s lies short of the 900 s step, so no point is due and the two possible clock values are
    // clearly apart.
    advance(800);
    TiliManage::tili.tili = c.before;
    TiliManage::tili.time = earlier;
    TiliManage::useTili();
    EXPECT_EQ(TiliManage::tili.tili, c.after);
    EXPECT_EQ(TiliManage::tili.time, c.clockRestarts ? now() : earlier);
    EXPECT_EQ(stored(), TiliManage::tili);
  }
}

TEST_F(TiliManageTest, RegeneratesWholeStepsAndDropsTheRest) {
  TiliManage::tili.tili = 1;
  TiliManage::tili.time = now();
  // 1499 s is one step of 900 s plus 599 s.
  advance(1499);
  EXPECT_TRUE(TiliManage::AddTimeTili(true));
  EXPECT_EQ(TiliManage::tili.tili, 2);
  EXPECT_EQ(TiliManage::tili.time, now()) << "the 599 s beyond the step are dropped";
  EXPECT_EQ(stored().tili, 2);
  // Had the 599 s been kept, 599 + 899 = 1498 s would already have earned a point. The false here
  // and the true one second later show that counting began again at zero.
  advance(899);
  EXPECT_FALSE(TiliManage::AddTimeTili(true));
  advance(1);
  EXPECT_TRUE(TiliManage::AddTimeTili(true));
  EXPECT_EQ(TiliManage::tili.tili, 3);
  advance(5000);
  EXPECT_FALSE(TiliManage::AddTimeTili(true)) << "full stamina gathers nothing";
}

TEST_F(TiliManageTest, AClockInTheFutureAddsNothingUntilTimePassesIt) {
  TiliManage::tili.tili = 0;
  TiliTime future = now();
  // The stamp lies 600 s ahead, so the elapsed time is negative. The stamp must survive the call;
  // it is not pulled back to the present.
  future.addTime(600);
  TiliManage::tili.time = future;
  EXPECT_FALSE(TiliManage::AddTimeTili(true));
  EXPECT_EQ(TiliManage::tili.time, future);
  // This lands 899 s past the stamp, one second short of a step.
  advance(600 + 899);
  EXPECT_FALSE(TiliManage::AddTimeTili(true));
  advance(1);
  EXPECT_TRUE(TiliManage::AddTimeTili(true));
  EXPECT_EQ(TiliManage::tili.tili, 1);
}

TEST_F(TiliManageTest, AClockYearsOldRefillsToTheMaximum) {
  TiliManage::tili.tili = 0;
  // The span is about 126 years, close to 4 billion seconds, which a signed 32-bit number can't
  // hold. It must still count as a long time and stop at 3.
  TiliManage::tili.time = TiliTime(1900, 1, 1, 0, 0, 0);
  EXPECT_TRUE(TiliManage::AddTimeTili(false));
  EXPECT_EQ(TiliManage::tili.tili, 3);
}

TEST_F(TiliManageTest, LoadingAfterTwoHoursFillsUpAndRestartsTheClock) {
  storeStampedNow(0, 0);
  // 7200 s are eight steps, of which the maximum lets three count.
  advance(2 * 3600);
  TiliManage::read();
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_EQ(TiliManage::tili.time, now());
  EXPECT_EQ(stored().tili, 3);
}

TEST_F(TiliManageTest, LoadingOnTheSameDayWithNothingDueWritesNothing) {
  Game_Tili record = storeStampedNow(2, 3);
  // The file's time is moved back an hour so that a rewrite would show, however coarse the file
  // system's time stamps are.
  auto anHourAgo = std::filesystem::last_write_time(file()) - std::chrono::hours(1);
  std::filesystem::last_write_time(file(), anHourAgo);
  // 600 s is less than a step and the date is unchanged, so read has nothing to save. The old
  // stamp stays too, and the 600 s still count towards the next point.
  advance(600);
  TiliManage::read();
  EXPECT_EQ(TiliManage::tili, record);
  EXPECT_EQ(std::filesystem::last_write_time(file()), anHourAgo) << "the file was rewritten";
}

TEST_F(TiliManageTest, TheFifthAdvertOfADayGivesUnlimitedStaminaUntilAnotherDate) {
  TiliManage::read();
  TiliManage::tili.tili = 0;
  TiliManage::tili.time = now();
  for (int advert = 1; advert <= 4; ++advert) {
    TiliManage::AddADTili(1, 1);
    EXPECT_FALSE(TiliManage::tili.haswx) << "after advert " << advert;
  }
  EXPECT_EQ(TiliManage::tili.tili, 4) << "advert stamina is not capped";
  // Three spends take 4 to 1, below the maximum, so that a refill or a regenerated point would be
  // noticed in the checks that follow.
  TiliManage::useTili();
  TiliManage::useTili();
  TiliManage::useTili();
  // An hour is worth four steps, yet the stamina is still 1 after the fifth advert: AddADTili does
  // not regenerate on its own. The hour also tells the new day stamp from the one read set.
  advance(3600);
  TiliManage::AddADTili(0, 1);  // the fifth pays for an entry and adds nothing
  EXPECT_TRUE(TiliManage::tili.haswx);
  EXPECT_EQ(TiliManage::tili.wxtlcount, 5);
  EXPECT_EQ(TiliManage::tili.wxtltime, now());
  EXPECT_EQ(TiliManage::tili.tili, 1);

  advance(3 * 3600);
  EXPECT_FALSE(TiliManage::AddTimeTili(true)) << "no regeneration while unlimited";
  EXPECT_EQ(TiliManage::tili.tili, 1);

  // The same run goes on past midnight: still unlimited, nothing resets.
  clock.set({2026, 3, 11, 0, 30, 0});
  // The tick pays no attention to the date; the day is reset on loading.
  EXPECT_FALSE(TiliManage::AddTimeTili(true));
  EXPECT_TRUE(TiliManage::tili.haswx);

  // The next start on another date resets the day with full stamina.
  TiliManage::tili = Game_Tili{};
  // The file holds unlimited stamina stamped on the 10th and the clock now shows the 11th, so the
  // dates differ and the day starts over.
  TiliManage::read();
  EXPECT_FALSE(TiliManage::tili.haswx);
  EXPECT_EQ(TiliManage::tili.wxtlcount, 0);
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_EQ(TiliManage::tili.wxtltime, now());
  EXPECT_EQ(stored(), TiliManage::tili);
}

TEST_F(TiliManageTest, AClockSetBackADayResetsTheDayToo) {
  Game_Tili record = storeStampedNow(1, 2);
  // The stamp is now a day ahead. Any date other than the stored one starts a new day, not just a
  // later one.
  clock.set({2026, 3, 9, 9, 0, 0});
  TiliManage::read();
  EXPECT_EQ(TiliManage::tili.wxtlcount, 0);
  EXPECT_EQ(TiliManage::tili.tili, 1) << "no refill without unlimited stamina, no regeneration backwards";
  EXPECT_EQ(TiliManage::tili.time, record.time);
  EXPECT_EQ(stored().wxtlcount, 0);
}

TEST_F(TiliManageTest, ADayOfPlay) {
  // Morning: first start, three entries, stamina gone.
  TiliManage::read();
  // All three spends happen at the same moment, so the clock of the last one runs from here and
  // the next point is due after 900 s.
  for (int entry = 0; entry < 3; ++entry) TiliManage::useTili();
  EXPECT_EQ(TiliManage::tili.tili, 0);
  // Fifteen minutes of ticks bring one point back.
  advance(899);
  EXPECT_FALSE(TiliManage::AddTimeTili(true));
  advance(1);
  EXPECT_TRUE(TiliManage::AddTimeTili(true));
  EXPECT_EQ(TiliManage::tili.tili, 1);
  // Lunch: the game is closed; the evening start finds full stamina.
  advance(5 * 3600);
  TiliManage::tili = Game_Tili{};
  TiliManage::read();
  EXPECT_EQ(TiliManage::tili.tili, 3);
  EXPECT_EQ(stored(), TiliManage::tili);
}

TEST_F(TiliManageTest, StoredCountersAreClampedToWhatTheGameCanReach) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* name;
    std::int32_t tili, maxtili, wxtlcount;
    std::int32_t expectTili, expectMaxtili, expectWxtlcount;
  };
  // The first three numbers are stored, the last three expected. Stamina is held to 0 up to
  // tiliLimit and the advert count to 0 up to 5, while the maximum comes back as 3 whatever was
  // stored.
  Case cases[] = {
      {"the largest numbers", most, most, most, TiliManage::tiliLimit, 3, 5},
      {"the smallest numbers", least, least, least, 0, 3, 0},
      {"just inside", TiliManage::tiliLimit, 3, 5, TiliManage::tiliLimit, 3, 5},
      {"just outside", TiliManage::tiliLimit + 1, 4, 6, TiliManage::tiliLimit, 3, 5},
      {"below zero", -1, 0, -1, 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game_Tili record;
    record.tili = c.tili;
    record.maxtili = c.maxtili;
    // Both stamps are at the present, so neither regeneration nor a new day can alter the numbers
    // and only the clamping is measured.
    record.time = now();
    record.wxtlcount = c.wxtlcount;
    record.wxtltime = now();
    GArchive::save(record, "gametilidata");
    TiliManage::tili = Game_Tili{};
    TiliManage::read();
    EXPECT_EQ(TiliManage::tili.tili, c.expectTili);
    EXPECT_EQ(TiliManage::tili.maxtili, c.expectMaxtili);
    EXPECT_EQ(TiliManage::tili.wxtlcount, c.expectWxtlcount);
  }
}

TEST_F(TiliManageTest, CountersStopAtTheEndsOfTheirRange) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  TiliManage::read();
  TiliManage::tili.tili = 0;
  TiliManage::useTili();
  EXPECT_EQ(TiliManage::tili.tili, 0) << "a spend at 0 leaves 0";

  TiliManage::tili.tili = TiliManage::tiliLimit;
  TiliManage::tili.wxtlcount = 4;
  TiliManage::AddADTili(1, 1);
  EXPECT_EQ(TiliManage::tili.tili, TiliManage::tiliLimit);
  EXPECT_EQ(TiliManage::tili.wxtlcount, 5);
  // A sum with the largest 32-bit number would overflow, so the counters have to stop at their
  // limits without wrapping to a negative value.
  TiliManage::AddADTili(most, most);
  EXPECT_EQ(TiliManage::tili.tili, TiliManage::tiliLimit);
  EXPECT_EQ(TiliManage::tili.wxtlcount, 5);
  EXPECT_TRUE(TiliManage::tili.haswx);
  EXPECT_EQ(stored(), TiliManage::tili);
}

TEST_F(TiliManageTest, ClocksAtTheEndsOfTheirFieldsNeitherWrapNorFail) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
  struct Case {
    const char* name;
    TiliTime clock;
    bool refills;
  };
  // The largest fields lie in the future and add nothing. The smallest ones and year 1 lie far in
  // the past and fill the stamina from 0 to 3.
  Case cases[] = {
      {"every field at its largest", TiliTime(most, most, most, most, most, most), false},
      {"every field at its smallest", TiliTime(least, least, least, least, least, least), true},
      {"the first moment of year 1", TiliTime(1, 1, 1, 0, 0, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TiliManage::tili = Game_Tili{};
    TiliManage::tili.tili = 0;
    TiliManage::tili.time = c.clock;
    EXPECT_EQ(TiliManage::AddTimeTili(false), c.refills);
    EXPECT_EQ(TiliManage::tili.tili, c.refills ? 3 : 0);
  }
}

}  // namespace
}  // namespace hotfix
