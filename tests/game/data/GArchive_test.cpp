#include "game/data/GArchive.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "game/data/Game_Tili.h"
#include "tests/game/data/RecordBytes.h"

namespace hotfix {
namespace {

using testing::fileBytes;
using testing::fixtureBytes;

class GArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GArchive::config = GArchiveConfig{};
    GArchive::bagdata = GArchiveBag{};
  }

  std::filesystem::path file(const std::string& name) const { return dir.path() / (name + ".dat"); }

  void writeRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(file(name), std::ios::binary);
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
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(GArchiveTest, SavesRecordsAsTheirFileImageAndReadsThemBack) {
  GArchive::save(testing::fixtureTili(), "gametilidata");
  EXPECT_EQ(fileBytes(file("gametilidata")), fixtureBytes("gametilidata.dat"));
  EXPECT_EQ(GArchive::read<Game_Tili>("gametilidata"), testing::fixtureTili());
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
  EXPECT_FALSE(GArchive::isComplete("LV1_3"));
}

TEST_F(GArchiveTest, AShorterRecordReplacesTheWholeFile) {
  GArchive::config.lastlevel = "lv12_12";
  GArchive::saveSetting();
  GArchive::config.lastlevel = "lv1_1";
  GArchive::saveSetting();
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

TEST_F(GArchiveTest, AnEmptyFileIsNoRecordAndStaysWhereItIs) {
  writeRaw("gametilidata", {});
  EXPECT_FALSE(GArchive::read<Game_Tili>("gametilidata"));
  EXPECT_TRUE(std::filesystem::exists(file("gametilidata")));
  EXPECT_TRUE(log.lines().empty());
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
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
    EXPECT_EQ(fileBytes(dir.path() / "saved.dat.bad"), c.bytes);
  }
  // The next save writes a fresh file beside the one kept aside.
  GArchive::saveSetting();
  EXPECT_EQ(GArchive::read<GArchiveConfig>("saved"), GArchiveConfig{});
}

TEST_F(GArchiveTest, AnUnreadableFileIsSetAsideToo) {
  std::filesystem::create_directory(file("bagdatas"));
  GArchive::readBag();
  EXPECT_TRUE(GArchive::bagdata.baglist.empty());
  EXPECT_TRUE(log.contains("not a regular file"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "bagdatas.dat.bad"));
}

TEST_F(GArchiveTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  GArchive::saveSetting();
  std::vector<std::uint8_t> before = fileBytes(file("saved"));
  // The temporary file's place is taken, so the new record cannot be written.
  std::filesystem::create_directory(dir.path() / "saved.dat.tmp");
  GArchive::config.newplay = true;
  GArchive::saveSetting();
  EXPECT_EQ(fileBytes(file("saved")), before);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("saved.dat not written"), std::string::npos) << log.lines()[0].text;
}

TEST_F(GArchiveTest, SaveSettingWithValuesStoresThem) {
  GArchive::saveSetting(0.5f, 0.25f, false, "#102030");
  GArchiveConfig stored = GArchive::read<GArchiveConfig>("saved").value();
  EXPECT_EQ(stored.sound1, 0.5f);
  EXPECT_EQ(stored.sound2, 0.25f);
  EXPECT_FALSE(stored.window);
  EXPECT_EQ(stored.color, "#102030");
}

TEST_F(GArchiveTest, PackEntriesAreMadeOnDemandAndWrittenWhenALevelIsNew) {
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
  EXPECT_EQ(stored.idlist.items(), (std::vector<std::int32_t>{7, 2}));
  EXPECT_EQ(stored.opencount, 2);
  EXPECT_EQ(GArchive::getBagConfigData(3, 99).maxcount, 24) << "an existing entry is returned as it is";
}

smap::SArchiveMapData levelRecord(int finished, int all) {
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
  EXPECT_EQ(GArchive::getArchiveMapData("lv1_2")->finishcount, 8);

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
  writeRaw("lv1_1", fixtureBytes("saved_five.dat"));
  EXPECT_EQ(GArchive::getArchiveMapData("lv1_1"), nullptr);
  EXPECT_TRUE(log.contains("lv1_1.dat is damaged"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "lv1_1.dat.bad"));

  GArchive::SaveMapData(levelRecord(0, 8), "lv1_1");
  std::shared_ptr<smap::SArchiveMapData> read = GArchive::getArchiveMapData("lv1_1");
  ASSERT_TRUE(read);
  ASSERT_TRUE(read->am);
  EXPECT_EQ(read->am->colors.size(), 2u);
  EXPECT_EQ(read->am->colors[1].r, 1.0f);
  EXPECT_NE(read, GArchive::getArchiveMapData("lv1_1")) << "every call reads the file anew";
}

}  // namespace
}  // namespace hotfix
