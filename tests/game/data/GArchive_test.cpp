/*
 * Exercises GArchive's reading and writing of record files: round trips, damaged, oversized or
 * costly files, failed writes, and the settings, pack and level records built on them. A test
 * usually plants bytes straight in a temporary data folder, calls GArchive, then looks at the
 * returned record, the files left behind and the captured log lines. The records in memory are
 * statics, so the fixture resets the settings and the pack list before a test. Failures are
 * brought about through a replaced GArchive::fileWriter, a limited heap, or a folder standing
 * where a file should go.
 */
#include "game/data/GArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/platform/DataDir.h"
#include "engine/platform/FileReplace.h"
#include "engine/platform/Log.h"
#include "game/data/Game_Tili.h"
#include "tests/game/data/AllocationMeter.h"
#include "tests/game/data/NrbfBuilder.h"
#include "tests/game/data/RecordBytes.h"

namespace hotfix {
namespace {

using testing::fileBytes;
using testing::fixtureBytes;

class GArchiveTest : public ::testing::Test {
 protected:
  // Both records are static and outlive a test; without the reset, a test expecting defaults would
  // see what an earlier one stored.
  void SetUp() override {
    GArchive::config = GArchiveConfig{};
    GArchive::bagdata = GArchiveBag{};
  }

  std::filesystem::path file(const std::string& name) const { return dir.path() / (name + ".dat"); }

  void writeRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    writeNamed(name + ".dat", bytes);
  }
  // A file of the data directory by its whole name.
  void writeNamed(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const {
    // Writes the bytes directly, past GArchive and its writer, so that content GArchive would
    // never produce can be put in place. An existing file is truncated first.
    std::ofstream out(dir.path() / fileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  engine::TemporaryDataDir dir;
  engine::LogCapture log;
};

TEST_F(GArchiveTest, FirstRunWithoutFilesKeepsTheDefaults) {
  GArchive::readSetting();
  GArchive::readBag();
  EXPECT_EQ(GArchive::config, GArchiveConfig{});
  EXPECT_EQ(GArchive::config.color, "#F3E5BC");
  EXPECT_TRUE(GArchive::bagdata.baglist.empty());
  EXPECT_FALSE(GArchive::read<Game_Tili>("gametilidata"));
  // A missing file is the normal first start, not damage, so nothing is logged.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GArchiveTest, SavesRecordsAsTheirFileImageAndReadsThemBack) {
  GArchive::save(testing::fixtureTili(), "gametilidata");
  EXPECT_EQ(fileBytes(file("gametilidata")), fixtureBytes("gametilidata.dat"));
  EXPECT_EQ(GArchive::read<Game_Tili>("gametilidata"), testing::fixtureTili());
  // The record is first written under the .tmp name and then renamed, so a finished save leaves no
  // such file.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "gametilidata.dat.tmp"));
}

TEST_F(GArchiveTest, ReadsAStandardWritersFiles) {
  writeRaw("saved", fixtureBytes("saved_five.dat"));
  writeRaw("bagdatas", fixtureBytes("bagdatas.dat"));
  GArchive::readSetting();
  GArchive::readBag();
  EXPECT_EQ(GArchive::config, testing::fixtureConfig());
  EXPECT_EQ(GArchive::bagdata, testing::fixtureBag());
  EXPECT_TRUE(GArchive::isComplete("lv1_3"));
  // Level names are compared with their case.
  EXPECT_FALSE(GArchive::isComplete("LV1_3"));
}

TEST_F(GArchiveTest, AShorterRecordReplacesTheWholeFile) {
  // The first name is two characters longer than the second, so the second image is shorter and
  // any bytes left over from the first would stick out at its end.
  GArchive::config.lastlevel = "lv12_12";
  GArchive::saveSetting();
  GArchive::config.lastlevel = "lv1_1";
  GArchive::saveSetting();
  // Compares the raw bytes because reading back alone would not notice a leftover tail: the reader
  // ignores what follows the record.
  EXPECT_EQ(fileBytes(file("saved")), NrbfWriter::write(GArchive::config));
  EXPECT_EQ(GArchive::read<GArchiveConfig>("saved")->lastlevel, "lv1_1");
}

TEST_F(GArchiveTest, AFileLongerThanItsRecordReadsBack) {
  // What a writer that rewrites in place leaves behind: the new record, then the old tail.
  std::vector<std::uint8_t> bytes = fixtureBytes("saved_five.dat");
  bytes.insert(bytes.end(), {'o', 'l', 'd', ' ', 't', 'a', 'i', 'l', 0x0b});
  writeRaw("saved", bytes);
  GArchive::readSetting();
  EXPECT_EQ(GArchive::config, testing::fixtureConfig());
}

TEST_F(GArchiveTest, AnEmptyFileOrALinkToNothingIsNamedAndKeptAside) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"empty", [this](const std::filesystem::path&) { writeRaw("gametilidata", {}); }, "empty"},
      {"a link to nothing",
       [](const std::filesystem::path& path) { std::filesystem::create_symlink(path.string() + ".gone", path); },
       "a link to nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    c.make(file("gametilidata"));
    EXPECT_FALSE(GArchive::read<Game_Tili>("gametilidata"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(file("gametilidata").string() + " is damaged, " + c.problem), std::string::npos)
        << log.lines()[0].text;
    // symlink_status looks at the link itself. A plain exists() follows the link and would say
    // false for a link to nothing even if it had not been moved.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file("gametilidata"))));
    const std::filesystem::path aside = dir.path() / "gametilidata.dat.bad.1";
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(aside)));
    // Frees the number, so the next case is set aside as .bad.1 again.
    std::filesystem::remove(aside);
  }
  // A link to a sound record is read through.
  GArchive::save(testing::fixtureTili(), "elsewhere");
  std::filesystem::create_symlink(file("elsewhere"), file("gametilidata"));
  EXPECT_EQ(GArchive::read<Game_Tili>("gametilidata"), testing::fixtureTili());
}

TEST_F(GArchiveTest, AFileLargerThanTheBoundIsRefusedFromItsSizeAlone) {
  // A sound record padded to exactly the bound still reads (bytes after its end are ignored).
  std::vector<std::uint8_t> atBound = fixtureBytes("saved_five.dat");
  atBound.resize(GArchive::maxRecordFileSize, 0);
  writeRaw("saved", atBound);
  GArchive::readSetting();
  EXPECT_EQ(GArchive::config, testing::fixtureConfig());
  EXPECT_TRUE(log.lines().empty());

  // One byte more, and a sparse file of 2 GB: refused without reading them.
  for (std::uintmax_t size : {GArchive::maxRecordFileSize + 1, std::uintmax_t{2} << 30}) {
    SCOPED_TRACE(size);
    log.clear();
    GArchive::bagdata = GArchiveBag{};
    writeRaw("bagdatas", fixtureBytes("bagdatas.dat"));
    // Growing the file keeps the sound record at its front, so the size is the one reason left to
    // refuse it.
    std::filesystem::resize_file(file("bagdatas"), size);
    {
      testing::AllocationMeter meter;
      // 64 KiB is far below either file size, so reading the content into memory would fail with a
      // different message. The meter lives in its own block to keep the limit off the checks that
      // follow.
      meter.failBeyond(64 * 1024);
      GArchive::readBag();
    }
    EXPECT_TRUE(GArchive::bagdata.baglist.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("bagdatas.dat is damaged, larger than any record (more than 1048576 bytes): " +
                             std::to_string(size) + " bytes; moved aside to bagdatas.dat.bad.1"))
        << log.lines()[0].text;
    // The full size shows that the file itself was moved, not a shortened copy made of it.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "bagdatas.dat.bad.1"), size);
    std::filesystem::remove(dir.path() / "bagdatas.dat.bad.1");
  }
}

TEST_F(GArchiveTest, ADamagedFileIsReportedSetAsideAndTreatedAsMissing) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* problem;
  };
  std::vector<std::uint8_t> cut = fixtureBytes("saved_five.dat");
  cut.resize(cut.size() / 2);
  std::vector<Case> cases = {
      {"torn", cut, "the file ends"},
      {"another record's file", fixtureBytes("bagdatas.dat"), "\"hotfix.GArchiveBag\" is not one of this record's classes"},
      {"no record at all", {'h', 'e', 'l', 'l', 'o'}, "not a record file"},
  };
  // The copies are not removed between rounds, so the first case is kept as .bad.1, the second as
  // .bad.2 and the third as .bad.3.
  int found = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ++found;
    log.clear();
    // Set back to the defaults so that the comparison after the read tells whether the damaged
    // file changed anything.
    GArchive::config = GArchiveConfig{};
    writeRaw("saved", c.bytes);
    GArchive::readSetting();
    EXPECT_EQ(GArchive::config, GArchiveConfig{});
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0].text;
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(line.find(file("saved").string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    EXPECT_FALSE(std::filesystem::exists(file("saved")));
    EXPECT_EQ(fileBytes(dir.path() / ("saved.dat.bad." + std::to_string(found))), c.bytes);
  }
  // The next save writes a fresh file beside the one kept aside.
  GArchive::saveSetting();
  EXPECT_EQ(GArchive::read<GArchiveConfig>("saved"), GArchiveConfig{});
}

// A sound "bagdatas" file of one pack entry with `levels` completed levels.
std::vector<std::uint8_t> bagWithLevels(int levels) {
  GArchiveBag bag;
  BagConfigData entry;
  for (int level = 1; level <= levels; ++level) entry.idlist.add(level);
  // Matches the length of the list, so reading the file back has no count to clamp.
  entry.opencount = levels;
  bag.baglist.add(entry);
  return NrbfWriter::write(bag);
}

// A "bagdatas" file whose one pack entry is referred to from 50,000 slots.
std::vector<std::uint8_t> overSharedBag() {
  // Objects are tied together by id: the bag points to list 3, the list to array 4, the array's
  // slots to entry 5, the entry to number list 6 and that to array 7. An id is referred to before
  // the object that carries it is written, so changing one means changing both places.
  testing::NrbfBuilder file;
  file.header(1).library(2).bagClass(1, 2).ref(3);
  file.bagListClass(3, 2).ref(4).i32(50'000).i32(50'000);
  file.u8(7).i32(4).u8(0).i32(1).i32(50'000).u8(4).str("hotfix.BagConfigData").i32(2);
  // Every slot is a short reference to the same entry. Copied out, that would be 50,000 entries
  // from a file that holds one, and the reader has to refuse before building them. The file itself
  // stays below the size bound, or it would be refused for its size instead.
  for (int i = 0; i < 50'000; ++i) file.ref(5);
  file.bagEntryClass(5, 2).i32(1).i32(2).i32(12).i32(1).ref(6);
  file.intListClass(6).ref(7).i32(1).i32(1);
  file.u8(15).i32(7).i32(1).u8(8).i32(1);
  return file.end().bytes;
}

TEST_F(GArchiveTest, AFileTooCostlyToReadIsSetAsideLikeADamagedOne) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::size_t memory;  // allowed while reading; 0 for no limit
    const char* problem;
  };
  // The 50,000 levels take 4 bytes each, about 200,000 in the file. A limit of 64 KiB cannot hold
  // that content, while 600 KiB holds it but not also what is built from it. Both cases expect the
  // same message, so a change in the reader's memory use could shift the third case to another
  // stage without failing the test; the limits need checking then.
  std::vector<Case> cases = {
      {"sharing beyond its size", overSharedBag(), 0, "more than a file of this size can hold unshared"},
      {"memory runs out while reading the file", bagWithLevels(50'000), 64 * 1024, "not enough memory"},
      {"memory runs out while building the record", bagWithLevels(50'000), 600 * 1024, "not enough memory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    GArchive::bagdata = GArchiveBag{};
    writeRaw("bagdatas", c.bytes);
    {
      testing::AllocationMeter meter;
      // Set right before the read, since the limit counts from what is held at this call. The
      // test's own copies of the bytes are therefore not charged to the reader.
      if (c.memory > 0) meter.failBeyond(c.memory);
      GArchive::readBag();
    }
    EXPECT_TRUE(GArchive::bagdata.baglist.empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find(c.problem), std::string::npos) << log.lines()[0].text;
    EXPECT_FALSE(std::filesystem::exists(file("bagdatas")));
    std::filesystem::path kept = dir.path() / "bagdatas.dat.bad.1";
    // Running out of memory must not cost the player the file: the copy set aside has the same
    // bytes.
    EXPECT_EQ(fileBytes(kept), c.bytes);
    std::filesystem::remove(kept);
  }
  // With memory enough, the same sound file reads.
  writeRaw("bagdatas", bagWithLevels(50'000));
  GArchive::readBag();
  EXPECT_EQ(GArchive::bagdata.baglist[0].idlist.size(), 50'000u);
}

TEST_F(GArchiveTest, EveryDamagedCopyIsKeptUnderItsOwnNumberUpToTheBound) {
  // Files that are not damaged copies of "saved" stay as they are.
  std::vector<std::string> others = {"saved.dat.bad", "saved.dat.bad.x", "saved.dat.bad.07", "lv1_1.dat.bad.3"};
  for (const std::string& name : others) writeNamed(name, {'x'});
  // The last byte is the number of the copy, so a file found under the wrong number would show in
  // its content.
  auto garbage = [](int n) { return std::vector<std::uint8_t>{'g', 'a', 'r', 'b', 'a', 'g', 'e', static_cast<std::uint8_t>(n)}; };
  for (int n = 1; n <= 2; ++n) {
    writeRaw("saved", garbage(n));
    GArchive::readSetting();
  }
  EXPECT_EQ(fileBytes(dir.path() / "saved.dat.bad.1"), garbage(1)) << "the first copy survives the second";
  EXPECT_EQ(fileBytes(dir.path() / "saved.dat.bad.2"), garbage(2));

  int found = 2;
  // Writes copies 3 to 13 and leaves `found` at 13, three more than the bound of 10. From copy 11
  // on, each new one pushes out the oldest.
  for (; found < static_cast<int>(GArchive::maxDamagedCopies) + 3; ++found) {
    log.clear();
    writeRaw("saved", garbage(found + 1));
    GArchive::readSetting();
  }
  ASSERT_EQ(log.lines().size(), 1u);
  // These names are fixed for a bound of 10: copy 13 removes copy 3. Changing maxDamagedCopies
  // means changing them.
  EXPECT_TRUE(log.contains("moved aside to saved.dat.bad.13, deleting the oldest copy saved.dat.bad.3"))
      << log.lines()[0].text;
  for (int n = 1; n <= found; ++n) {
    // With found = 13 and a bound of 10, copies 1 to 3 are gone and 4 to 13 remain.
    bool keeps = n > found - static_cast<int>(GArchive::maxDamagedCopies);
    EXPECT_EQ(std::filesystem::exists(dir.path() / ("saved.dat.bad." + std::to_string(n))), keeps) << n;
    if (keeps) {
      EXPECT_EQ(fileBytes(dir.path() / ("saved.dat.bad." + std::to_string(n))), garbage(n));
    }
  }
  for (const std::string& name : others) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
}

TEST_F(GArchiveTest, StaleTemporaryFilesOfRecordsAreRemoved) {
  GArchive::config.newplay = true;
  GArchive::saveSetting();
  std::vector<std::uint8_t> saved = fileBytes(file("saved"));
  // The first two are names a record write uses. "notes.tmp" lacks the .dat part and the last one
  // does not end in .tmp, so both must stay.
  for (const char* name : {"saved.dat.tmp", "lv1_1.dat.tmp", "notes.tmp", "saved.dat.tmp.keep"}) writeNamed(name, {1, 2, 3});
  std::vector<std::string> kept = {"saved.dat", "notes.tmp", "saved.dat.tmp.keep"};
  // A folder whose name matches the pattern, to show that the name alone is not enough for
  // removal.
  std::filesystem::create_directory(dir.path() / "folder.dat.tmp");
  GArchive::removeStaleTemporaries();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "saved.dat.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "lv1_1.dat.tmp"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.dat.tmp")) << "only files are removed";
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.path() / name)) << name;
  EXPECT_EQ(fileBytes(file("saved")), saved);
  EXPECT_TRUE(log.contains("saved.dat.tmp, left by a record write that did not finish"));
}

TEST_F(GArchiveTest, AnUnreadableFileIsSetAsideToo) {
  std::filesystem::create_directory(file("bagdatas"));
  GArchive::readBag();
  EXPECT_TRUE(GArchive::bagdata.baglist.empty());
  EXPECT_TRUE(log.contains("not a regular file"));
  // Setting aside is a rename, so it works on a folder as it does on a file.
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "bagdatas.dat.bad.1"));
}

TEST_F(GArchiveTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  GArchive::saveSetting();
  std::vector<std::uint8_t> before = fileBytes(file("saved"));
  // The temporary file's place is taken, so the new record cannot be written.
  std::filesystem::create_directory(dir.path() / "saved.dat.tmp");
  GArchive::config.newplay = true;
  GArchive::saveSetting();
  // The new record takes the real name only after it is fully written, so a failure before that
  // leaves the old bytes untouched.
  EXPECT_EQ(fileBytes(file("saved")), before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("saved.dat not written"), std::string::npos) << log.lines()[0].text;
}

TEST_F(GArchiveTest, SaveSettingWithValuesStoresThem) {
  GArchive::saveSetting(0.5f, 0.25f, false, "#102030");
  // Read from the file, not from memory. Both volumes are exact in binary, so comparing them for
  // equality is sound.
  GArchiveConfig stored = GArchive::read<GArchiveConfig>("saved").value();
  EXPECT_EQ(stored.sound1, 0.5f);
  EXPECT_EQ(stored.sound2, 0.25f);
  EXPECT_FALSE(stored.window);
  EXPECT_EQ(stored.color, "#102030");
}

TEST_F(GArchiveTest, PackEntriesAreMadeOnDemandAndWrittenWhenALevelIsNew) {
  // Asking for a pack that is not listed adds it to the list in memory, with its maximum taken
  // from the second argument; that argument is ignored once the entry exists, as the last check of
  // this test shows.
  BagConfigData entry = GArchive::getBagConfigData(3, 24);
  EXPECT_EQ(entry.bagid, 3);
  EXPECT_EQ(entry.buy, 2);
  EXPECT_EQ(entry.maxcount, 24);
  EXPECT_EQ(entry.opencount, 0);
  EXPECT_EQ(GArchive::bagdata.baglist.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(file("bagdatas"))) << "a new entry alone writes nothing";

  GArchive::setBagConfigData(3, 24, 7);
  GArchive::setBagConfigData(3, 24, 2);
  std::vector<std::uint8_t> written = fileBytes(file("bagdatas"));
  GArchive::setBagConfigData(3, 24, 7);
  EXPECT_EQ(fileBytes(file("bagdatas")), written) << "a level already recorded writes nothing";

  std::optional<GArchiveBag> bag = GArchive::read<GArchiveBag>("bagdatas");
  ASSERT_TRUE(bag);
  const BagConfigData& stored = bag->baglist[0];
  // Levels stay in the order they were finished, not sorted, and the repeated 7 is not added
  // again.
  EXPECT_EQ(stored.idlist.items(), (std::vector<std::int32_t>{7, 2}));
  EXPECT_EQ(stored.opencount, 2);
  EXPECT_EQ(GArchive::getBagConfigData(3, 99).maxcount, 24) << "an existing entry is returned as it is";
}

TEST_F(GArchiveTest, AStoredPackCountIsClampedToItsLevelList) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t stored;
    std::int32_t read;
  };
  // The list has two levels, so a stored count must land between 0 and 2: 3 becomes 2, -1 becomes
  // 0, and 1 is kept although it is below the length of the list.
  for (Case c : {Case{most, 2}, Case{least, 0}, Case{-1, 0}, Case{1, 1}, Case{3, 2}}) {
    SCOPED_TRACE(c.stored);
    GArchiveBag bag;
    BagConfigData entry;
    entry.bagid = 4;
    entry.idlist.add(5);
    entry.idlist.add(6);
    entry.opencount = c.stored;
    bag.baglist.add(entry);
    GArchive::save(bag, "bagdatas");
    GArchive::readBag();
    EXPECT_EQ(GArchive::bagdata.baglist[0].opencount, c.read);
  }
  // Put in memory after the read, where no clamping happens. Level 7 is new and would raise the
  // count by one; going past the top of a signed number is undefined, so it has to stay where it
  // is.
  GArchive::bagdata.baglist[0].opencount = most;
  GArchive::setBagConfigData(4, 12, 7);
  EXPECT_EQ(GArchive::bagdata.baglist[0].opencount, most) << "the count stops at its top";
}

smap::SArchiveMapData levelRecord(int finished, int all) {
  // Holds counts but no regions, so SaveMapData judges it by the counts: 3 of 8 is unfinished, 8
  // of 8 is finished.
  smap::SArchiveMapData data;
  data.am = std::make_shared<smap::SArchiveMap>();
  data.am->w = 4;
  data.am->h = 2;
  data.am->colors = {{0, 0, 0, 0}, {1, 0, 0, 1}};
  data.finishcount = finished;
  data.allcount = all;
  return data;
}

TEST_F(GArchiveTest, ALevelRecordIsWrittenEveryTimeAndTheFirstCompletionRecorded) {
  GArchive::SaveMapData(levelRecord(3, 8), "lv1_2");
  EXPECT_TRUE(std::filesystem::exists(file("lv1_2")));
  EXPECT_FALSE(std::filesystem::exists(file("saved"))) << "an unfinished level changes no settings";

  GArchive::SaveMapData(levelRecord(8, 8), "lv1_2");
  EXPECT_EQ(GArchive::config.lvidlist.items(), std::vector<std::string>{"lv1_2"});
  EXPECT_EQ(GArchive::config.lastlevel, "lv1_2");
  EXPECT_EQ(GArchive::read<GArchiveConfig>("saved"), GArchive::config);
  EXPECT_EQ(GArchive::read<smap::SArchiveMapData>("lv1_2")->finishcount, 8);

  // A replay finished again writes the level file only.
  GArchive::config.lastlevel = "lv1_1";
  std::filesystem::remove(file("saved"));
  GArchive::SaveMapData(levelRecord(8, 8), "lv1_2");
  EXPECT_FALSE(std::filesystem::exists(file("saved")));
  EXPECT_EQ(GArchive::config.lvidlist.size(), 1u);
  EXPECT_EQ(GArchive::config.lastlevel, "lv1_1");
}

TEST_F(GArchiveTest, ALevelWithoutAReadableFileHasNoRecord) {
  EXPECT_EQ(GArchive::getArchiveMapData("lv1_1"), nullptr);
  // A sound file of another record kind counts as damaged when read as a level.
  writeRaw("lv1_1", fixtureBytes("saved_five.dat"));
  EXPECT_EQ(GArchive::getArchiveMapData("lv1_1"), nullptr);
  EXPECT_TRUE(log.contains("lv1_1.dat is damaged"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "lv1_1.dat.bad.1"));

  // Setting the bad file aside freed its name, so the level can be saved and read again.
  GArchive::SaveMapData(levelRecord(0, 8), "lv1_1");
  std::shared_ptr<smap::SArchiveMapData> read = GArchive::getArchiveMapData("lv1_1");
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->am);
  EXPECT_EQ(read->am->colors.size(), 2u);
  EXPECT_EQ(read->am->colors[1].r, 1.0f);
  // The first record is still held here, so a different address really means a second object. A
  // change to one does not reach the other.
  EXPECT_NE(read, GArchive::getArchiveMapData("lv1_1")) << "every call reads the file anew";
}

// Record files of these names cannot be written; the others are written as usual.
class RefusedWrites {
 public:
  // The lambda reads names_ through `this`, so the object must stay in place and outlive its use
  // as the writer. A refused write returns before touching the disk, so neither the file nor its
  // temporary changes.
  explicit RefusedWrites(std::vector<std::string> names) : names_(std::move(names)) {
    GArchive::fileWriter = [this](const std::filesystem::path& path, std::string_view content, std::string* error) {
      for (const std::string& name : names_) {
        if (path.filename() == name + ".dat") {
          *error = "No space left on device";
          return false;
        }
      }
      return engine::FileReplace::write(path, content, error);
    };
  }
  // Back to null, with which GArchive writes to disk as usual. This would also drop a writer
  // installed by someone else, so two of these must not overlap.
  ~RefusedWrites() { GArchive::fileWriter = nullptr; }

 private:
  std::vector<std::string> names_;
};

smap::SArchiveMapData twoRegions(std::vector<int> completed) {
  smap::SArchiveMapData data = levelRecord(0, 0);
  for (int id : {1, 2}) {
    smap::SArchiveMapGroup group;
    group.id = id;
    for (int t = 0; t < id * 3; ++t) group.tiles.emplace_back(t % 4, id - 1, 1);
    data.am->groups.push_back(group);
  }
  data.cglist = std::move(completed);
  data.allcount = 9;
  // Region 1 has 3 tiles and region 2 has 6, so {1} counts 3 of 9. Ids are not checked: {2, 2, 7}
  // would give 6 + 6 + 21 = 33, which is why the test of wrong counts sets its own figure.
  for (int id : data.cglist) data.finishcount += id * 3;
  return data;
}

TEST_F(GArchiveTest, AFailedWriteAddsNothingThatTheFileDoesNotHold) {
  GArchive::SaveMapData(twoRegions({1}), "lv1_2");
  const std::vector<std::uint8_t> partly = fileBytes(file("lv1_2"));
  {
    // The level's own file fails: nothing says it is finished.
    RefusedWrites refused({"lv1_2"});
    EXPECT_FALSE(GArchive::SaveMapData(twoRegions({1, 2}), "lv1_2"));
  }
  EXPECT_EQ(fileBytes(file("lv1_2")), partly);
  EXPECT_FALSE(std::filesystem::exists(file("saved")));
  EXPECT_FALSE(GArchive::isComplete("lv1_2"));
  {
    // Now the level's file is written and the settings are not: the record on disk is whole, yet
    // the level must not be listed as complete in memory, or memory would claim more than "saved"
    // holds.
    RefusedWrites refused({"saved"});
    EXPECT_FALSE(GArchive::SaveMapData(twoRegions({1, 2}), "lv1_2"));
  }
  EXPECT_TRUE(GArchive::holdsEveryRegion(*GArchive::getArchiveMapData("lv1_2")));
  EXPECT_EQ(GArchive::config, GArchiveConfig{}) << "the settings in memory keep to the file";

  GArchive::setBagConfigData(1, 12, 1);
  // A pointer into the live list. Undoing a failed write must not rebuild or move the list, or
  // this pointer and the references other code holds would dangle.
  const BagConfigData* entry = &GArchive::getBagConfigData(1, 12);
  {
    RefusedWrites refused({"bagdatas"});
    EXPECT_FALSE(GArchive::setBagConfigData(1, 12, 2));
    EXPECT_EQ(entry, &GArchive::getBagConfigData(1, 12)) << "the pack list's reference stays valid";
    EXPECT_EQ(entry->idlist.items(), std::vector<std::int32_t>{1});
    EXPECT_EQ(entry->opencount, 1);
    // One level goes to the pack that exists and one to a pack that would have to be made; after
    // the failure both must be gone again.
    EXPECT_FALSE(GArchive::addPackLevels({{1, 12, 3}, {5, 12, 1}}));
  }
  EXPECT_FALSE(GArchive::packLists(1, 3));
  EXPECT_FALSE(GArchive::packLists(5, 1));
  EXPECT_EQ(GArchive::getBagConfigData(1, 12).opencount, 1);
  // Memory and file agree on the entry after both failures, so the next successful write starts
  // from what is on disk.
  EXPECT_EQ(GArchive::read<GArchiveBag>("bagdatas")->baglist[0], GArchive::getBagConfigData(1, 12));
}

TEST_F(GArchiveTest, AFolderThatCannotBeWrittenIsSaidOnce) {
  // The data folder would lie under a plain file: it can be neither made nor written.
  writeNamed("plain", {'x'});
  const auto previous = engine::DataDir::setOverride(dir.path() / "plain" / "tilepaint");
  // Four saves over three different record files fail here. The message belongs to the folder, not
  // to a file, so it appears once for all of them.
  GArchive::saveSetting();
  GArchive::setBagConfigData(1, 12, 1);
  GArchive::save(testing::fixtureTili(), "gametilidata");
  EXPECT_FALSE(GArchive::saveSetting());
  std::vector<std::string> texts = log.texts();
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.find("cannot be written") != std::string::npos; }), 1)
      << ::testing::PrintToString(texts);
  EXPECT_EQ(texts.size(), 2u) << "and the folder that cannot be made, once: " << ::testing::PrintToString(texts);

  // Once a write succeeds, a folder lost again is said again.
  engine::DataDir::setOverride(previous);
  // This success arms the message again; without it the next failures would stay silent.
  EXPECT_TRUE(GArchive::saveSetting());
  engine::DataDir::setOverride(dir.path() / "plain" / "tilepaint");
  log.clear();
  GArchive::saveSetting();
  GArchive::saveSetting();
  // Two failed saves give two lines, not four: one for the folder that cannot be made and one for
  // the write.
  EXPECT_EQ(log.lines().size(), 2u) << ::testing::PrintToString(log.texts());
  engine::DataDir::setOverride(previous);
  // Ends on a write that succeeded, so a later test in the same program starts with the message
  // armed.
  EXPECT_TRUE(GArchive::saveSetting());
}

TEST_F(GArchiveTest, CountsThatDisagreeWithTheRegionsAreRecomputedOnce) {
  struct Case {
    const char* name;
    std::vector<int> completed;
    int finishcount;
    int allcount;
    int finished;  // what the regions hold
  };
  // The regions decide, never the stored counts. In the fourth case region 2 counts once for 6
  // tiles and the unknown 7 adds nothing, so 12 becomes 6. The whole is 3 + 6 = 9 in every case.
  const std::vector<Case> cases = {
      {"finished count above the regions listed", {1}, 9, 9, 3},
      {"finished count beyond the level's tiles", {1, 2}, 40, 9, 9},
      {"whole count wrong", {2}, 6, 12, 6},
      {"a region listed twice, one unknown", {2, 2, 7}, 12, 9, 6},
      {"too low", {1, 2}, 3, 9, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    smap::SArchiveMapData stored = twoRegions(c.completed);
    stored.finishcount = c.finishcount;
    stored.allcount = c.allcount;
    // Plain save stores the wrong counts as they are, without the completion steps of SaveMapData.
    GArchive::save(stored, "lv2_4");
    std::shared_ptr<smap::SArchiveMapData> read = GArchive::getArchiveMapData("lv2_4");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->finishcount, c.finished);
    EXPECT_EQ(read->allcount, 9);
    EXPECT_EQ(read->cglist, c.completed) << "the regions stay as they are";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("lv2_4.dat counts " + std::to_string(c.finishcount) + " of " + std::to_string(c.allcount) +
                             " tiles finished, but its regions hold " + std::to_string(c.finished) + " of 9"))
        << log.lines()[0].text;
    log.clear();
    // The first read wrote the corrected counts back, so this one finds them right and logs
    // nothing.
    EXPECT_EQ(GArchive::getArchiveMapData("lv2_4")->finishcount, c.finished);
    EXPECT_TRUE(log.lines().empty()) << "written back, so said once";
  }
  // Counts that agree are left alone and nothing is written.
  GArchive::save(twoRegions({2}), "lv2_5");
  const auto before = std::filesystem::last_write_time(file("lv2_5"));
  // Moves the file's time an hour back. Two writes close together could carry the same time, but
  // against this one any rewrite shows.
  std::filesystem::last_write_time(file("lv2_5"), before - std::chrono::hours(1));
  EXPECT_EQ(GArchive::getArchiveMapData("lv2_5")->finishcount, 6);
  EXPECT_EQ(std::filesystem::last_write_time(file("lv2_5")), before - std::chrono::hours(1));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GArchiveTest, ALevelHoldsEveryRegionOnlyWhenEachIsListed) {
  EXPECT_TRUE(GArchive::holdsEveryRegion(twoRegions({2, 1})));
  EXPECT_FALSE(GArchive::holdsEveryRegion(twoRegions({2})));
  // Three ids for two regions: comparing the lengths of the lists would pass it, but region 1 is
  // missing, 2 is listed twice and 3 does not exist.
  EXPECT_FALSE(GArchive::holdsEveryRegion(twoRegions({2, 2, 3})));
  EXPECT_FALSE(GArchive::holdsEveryRegion(smap::SArchiveMapData{})) << "no map";
}

}  // namespace
}  // namespace hotfix
