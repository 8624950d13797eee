// The record checker that the end-to-end tests rely on: records written by the game's store
// read back sound; a torn, foreign or self-contradicting file is a fault; records that disagree
// with each other on which levels are finished, either way, are a mismatch.
#include "tests/e2e/harness/RecordCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/platform/DataDir.h"
#include "game/data/GArchive.h"
#include "game/data/SArchiveRecordTraits.h"

namespace {

// A level of two regions (3 and 2 tiles), the first completed, the second's puzzle in play.
smap::SArchiveMapData twoRegionLevel() {
  // Fresh map and puzzle objects are made on each call, so a test may change what the returned
  // level points to without touching another test's copy.
  auto map = std::make_shared<smap::SArchiveMap>();
  map->w = 4;
  map->h = 2;
  map->colors = {{0, 0, 0, 0}, {1, 0, 0, 1}};
  map->groups.push_back({1, 0, 0, 3, 1, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}});
  map->groups.push_back({2, 0, 1, 2, 1, {{0, 0, 1}, {1, 0, 1}}});
  smap::SArchiveMapData level;
  level.am = map;
  level.cglist = {1};
  // The tiles of the regions in cglist, here the 3 of region 1; allcount is the tiles of both
  // regions, 3 + 2 = 5.
  level.finishcount = 3;
  level.allcount = 5;
  // The puzzle is the one for region 2, the region not yet in cglist; its rectangle is 2 by 1, so
  // its number is 2.
  level.gamemap = std::make_shared<smap::SArchiveGameMap>();
  *level.gamemap = {2, 0, 1, 2, 1, {{0, 0, 1, 2, 1}, {1, 0, 1, 0, 1}}};
  return level;
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  // The stream is a temporary, so it is flushed and closed when this statement ends and the bytes
  // are there for the check that follows.
  std::ofstream(path, std::ios::binary) << bytes;
}

// One way to spoil a good set of records. Cases that save through GArchive ignore `dir`, because
// the live TemporaryDataDir already decides where the store writes.
struct Damage {
  const char* what;
  std::function<void(const std::filesystem::path& dir)> apply;
  const char* expected;  // a piece of the fault text
};

TEST(RecordCheck, GameWrittenRecordsAreSound) {
  engine::TemporaryDataDir dir;
  hotfix::GArchive::save(twoRegionLevel(), "lv1_1");
  hotfix::GArchive::config = {};
  hotfix::GArchive::saveSetting();
  // One region of two is done, so no other record has to list lv1_1, and the absent bagdatas.dat
  // and gameaddata.dat are accepted.
  const e2e::RecordSet set = e2e::readRecords(dir.path());
  EXPECT_TRUE(set.consistent()) << set.report();
  EXPECT_EQ(set.completed("lv1_1"), std::vector<int>{1});
  EXPECT_FALSE(set.levelFinished("lv1_1"));
}

TEST(RecordCheck, DamagedRecordsAreFaults) {
  const std::vector<Damage> damages = {
      {"a torn level record",
       [](const auto& d) {
         // Half of the actual size, so the cut falls inside the record whatever its length.
         const auto path = d / "lv1_1.dat";
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       },
       "lv1_1.dat"},
      {"a record of the wrong class",
       [](const auto& d) { std::filesystem::copy_file(d / "saved.dat", d / "gametilidata.dat"); }, "gametilidata.dat"},
      {"a file set aside", [](const auto& d) { writeBytes(d / "saved.dat.bad", "x"); }, "set aside"},
      {"a foreign file", [](const auto& d) { writeBytes(d / "notes.txt", "x"); }, "not a record file"},
      {"a region completed twice",
       [](const auto&) {
         auto level = twoRegionLevel();
         level.cglist.push_back(1);
         // 6 is 3 + 3: the count follows the doubled list, which leaves the repeated region as the
         // contradiction.
         level.finishcount = 6;
         hotfix::GArchive::save(level, "lv1_1");
       },
       "completed twice"},
      {"a finish count that is not the regions' tiles",
       [](const auto&) {
         auto level = twoRegionLevel();
         // Region 1 alone has 3 tiles, so 4 contradicts cglist.
         level.finishcount = 4;
         hotfix::GArchive::save(level, "lv1_1");
       },
       "finishcount"},
      {"a puzzle whose number is not its rectangle's area",
       [](const auto&) {
         auto level = twoRegionLevel();
         level.gamemap->tiles[0].text = 3;
         hotfix::GArchive::save(level, "lv1_1");
       },
       "not its area"},
      {"a showcase level that was never completed",
       [](const auto&) {
         // The shared config was reset just before, so lastlevel is the only setting that differs;
         // no record here holds lv1_9 as completed.
         hotfix::GArchive::config.lastlevel = "lv1_9";
         hotfix::GArchive::saveSetting();
       },
       "showcase"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    // A new directory for each case keeps one damage from showing up in the next.
    engine::TemporaryDataDir dir;
    hotfix::GArchive::save(twoRegionLevel(), "lv1_1");
    // config is static and the showcase case changes it, so it goes back to defaults before being
    // saved again.
    hotfix::GArchive::config = {};
    hotfix::GArchive::saveSetting();
    damage.apply(dir.path());
    const e2e::RecordSet set = e2e::readRecords(dir.path());
    EXPECT_FALSE(set.sound());
    // Some other fault would also make the set unsound; the text ties the failure to this damage.
    EXPECT_NE(set.report().find(damage.expected), std::string::npos) << set.report();
  }
  // Leaves no showcase level behind for tests that run later in the same process.
  hotfix::GArchive::config = {};
}

smap::SArchiveMapData finishedLevel() {
  auto level = twoRegionLevel();
  level.cglist = {1, 2};
  level.finishcount = 5;
  // With both regions in cglist no puzzle is left in play.
  level.gamemap.reset();
  return level;
}

// lv1_1 finished and recorded so everywhere, as the game's finishing writes it.
void writeFinishedEverywhere() {
  hotfix::GArchive::save(finishedLevel(), "lv1_1");
  // Filled in a local object rather than in GArchive::config, which this helper does not set.
  hotfix::GArchiveConfig saved;
  saved.lvidlist.add("lv1_1");
  saved.lastlevel = "lv1_1";
  hotfix::GArchive::save(saved, "saved");
  hotfix::GArchiveBag bag;
  hotfix::BagConfigData entry;
  // Pack 1 with level 1 in idlist stands for lv1_1, and opencount matches that single entry.
  entry.bagid = 1;
  entry.idlist.add(1);
  entry.opencount = 1;
  bag.baglist.add(entry);
  hotfix::GArchive::save(bag, "bagdatas");
  hotfix::Game_AD ad;
  // This record names the level that finishing lv1_1 opens, not lv1_1 itself.
  ad.lvidlist.add("lv1_2");
  hotfix::GArchive::save(ad, "gameaddata");
}

TEST(RecordCheck, RecordsThatDisagreeEitherWayAreMismatches) {
  {
    // The undamaged set has to pass first, otherwise the mismatches below would prove nothing.
    engine::TemporaryDataDir dir;
    writeFinishedEverywhere();
    const e2e::RecordSet set = e2e::readRecords(dir.path());
    EXPECT_TRUE(set.consistent()) << set.report();
  }
  // The first three cases keep the finished level and drop a record that should mention it; the
  // last three keep those records and undo or remove the level. One removal can cause several
  // mismatches, so the last two cases share the same damage and each looks for its own line.
  const std::vector<Damage> disagreements = {
      {"saved lacks a finished level", [](const auto& d) { std::filesystem::remove(d / "saved.dat"); },
       "lv1_1 is finished but saved.dat does not list it"},
      {"the pack lacks it", [](const auto& d) { std::filesystem::remove(d / "bagdatas.dat"); },
       "lv1_1 is finished but bagdatas.dat does not list it"},
      {"the next level is not opened", [](const auto& d) { std::filesystem::remove(d / "gameaddata.dat"); },
       "lv1_1 is finished but gameaddata.dat does not open lv1_2"},
      {"saved lists a level its record does not finish",
       [](const auto&) { hotfix::GArchive::save(twoRegionLevel(), "lv1_1"); },
       "saved.dat lists lv1_1, whose record does not hold every region"},
      {"the pack lists a level without a record", [](const auto& d) { std::filesystem::remove(d / "lv1_1.dat"); },
       "bagdatas.dat lists lv1_1, whose record"},
      {"a level opened after one that is not finished", [](const auto& d) { std::filesystem::remove(d / "lv1_1.dat"); },
       "gameaddata.dat opens lv1_2 but lv1_1 is not finished"},
  };
  for (const Damage& disagreement : disagreements) {
    SCOPED_TRACE(disagreement.what);
    engine::TemporaryDataDir dir;
    writeFinishedEverywhere();
    disagreement.apply(dir.path());
    const e2e::RecordSet set = e2e::readRecords(dir.path());
    // A missing or older record is still readable, so it must count as a mismatch and not as a
    // fault.
    EXPECT_TRUE(set.sound()) << set.report();
    EXPECT_NE(set.report().find(std::string("mismatch: ") + disagreement.expected), std::string::npos) << set.report();
  }
  {
    // A level being replayed stays listed while its record starts again.
    engine::TemporaryDataDir dir;
    writeFinishedEverywhere();
    hotfix::GArchive::save(twoRegionLevel(), "lv1_1");
    // Without the replay list the same files must fail, which shows that the second argument below
    // is what excuses lv1_1.
    EXPECT_FALSE(e2e::readRecords(dir.path()).consistent());
    const e2e::RecordSet set = e2e::readRecords(dir.path(), {"lv1_1"});
    EXPECT_TRUE(set.consistent()) << set.report();
  }
}

TEST(RecordCheck, ALeftOverWriteIsNeitherFaultNorMismatch) {
  engine::TemporaryDataDir dir;
  writeFinishedEverywhere();
  // The intact saved.dat stays beside it. Unlike notes.txt or saved.dat.bad in the damage cases, a
  // .tmp file is listed in leftovers, by file name without its directory, and its content is not
  // held against the set.
  writeBytes(dir.path() / "saved.dat.tmp", "half a record");
  const e2e::RecordSet set = e2e::readRecords(dir.path());
  EXPECT_TRUE(set.consistent()) << set.report();
  EXPECT_EQ(set.leftovers, std::vector<std::string>{"saved.dat.tmp"});
}

}  // namespace
