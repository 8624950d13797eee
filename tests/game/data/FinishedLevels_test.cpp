/*
 * Checks that a level's own record, "saved", "bagdatas" and "gameaddata" come to agree on whether
 * the level is finished, even when a write fails or a file is lost. The tests run against real
 * files in a temporary folder. The records in memory are statics shared by the whole test program,
 * so the fixture resets them before a test, and restart() also reads them back from disk. WriteLog
 * takes the place of GArchive::fileWriter to note the order of writes and to make chosen ones
 * fail.
 */
#include "game/data/FinishedLevels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DataDir.h"
#include "engine/platform/FileReplace.h"
#include "engine/platform/Log.h"
#include "game/data/GArchive.h"
#include "game/data/Game_ADManage.h"

namespace hotfix {
namespace {

constexpr int kRegions = 3;

// A level record of three regions of 2, 4 and 6 tiles with the given ones completed.
smap::SArchiveMapData levelWith(std::vector<int> completed) {
  // Region `id` fills the first 2 * id columns of row id - 1, which is why the map is 6 wide and 3
  // high. The whole count is 2 + 4 + 6 = 12. The finished count adds 2 * id per listed id without
  // checking it, so {1, 3} gives 2 + 6 = 8, and a repeated or unknown id would spoil it.
  smap::SArchiveMapData data;
  data.am = std::make_shared<smap::SArchiveMap>();
  data.am->w = 6;
  data.am->h = 3;
  data.am->colors = {{0, 0, 0, 0}, {1, 0, 0, 1}};
  for (int id = 1; id <= kRegions; ++id) {
    smap::SArchiveMapGroup group;
    group.id = id;
    for (int t = 0; t < 2 * id; ++t) group.tiles.emplace_back(t, id - 1, 1);
    data.am->groups.push_back(group);
    data.allcount += 2 * id;
  }
  for (int id : completed) data.finishcount += 2 * id;
  data.cglist = std::move(completed);
  return data;
}
// The ids are out of order on purpose of the check: a level counts as finished whatever order its
// regions were completed in.
smap::SArchiveMapData whole() { return levelWith({2, 1, 3}); }

BagConfigVO onePack() {
  BagConfigVO packs;
  BagConfigNodeVO pack;
  pack.id = 1;
  pack.count = 12;
  packs.bags.push_back(pack);
  return packs;
}

// The writes made, by file name, in order; from the write numbered `failFrom` on (1-based)
// each one fails, up to `failCount` of them.
class WriteLog {
 public:
  // The lambda keeps `this`, so the object must stay where it was made while the writer is
  // installed. There is one global writer, so two logs must not overlap. With failFrom 0 no write
  // fails.
  WriteLog(int failFrom = 0, int failCount = 1) {
    GArchive::fileWriter = [=, this](const std::filesystem::path& path, std::string_view content, std::string* error) {
      // Numbered before the name is added, so the first write is 1. Failed attempts are listed
      // too, and clearing `attempts` starts the numbering again.
      const int number = static_cast<int>(attempts.size()) + 1;
      attempts.push_back(path.stem().string());
      if (failFrom > 0 && number >= failFrom && number < failFrom + failCount) {
        *error = "No space left on device";
        return false;
      }
      return engine::FileReplace::write(path, content, error);
    };
  }
  ~WriteLog() { GArchive::fileWriter = nullptr; }
  std::vector<std::string> attempts;
};

class FinishedLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GArchive::config = GArchiveConfig{};
    GArchive::bagdata = GArchiveBag{};
    Game_ADManage::ad = Game_AD{};
  }
  // The records on disk, read as the next start reads them.
  void restart() {
    // The reset comes first so that a record whose file is missing shows its defaults, not what
    // memory still held.
    SetUp();
    GArchive::readSetting();
    GArchive::readBag();
    Game_ADManage::read();
  }
  static LevelPlace level(int n) { return LevelPlace::of(onePack().bags[0], n); }
  // Not the opposite of finishedNowhere: a level recorded in some of the places satisfies neither,
  // so a test has to ask for the one it means.
  static bool finishedEverywhere(int n) {
    return GArchive::isComplete(level(n).name) && GArchive::packLists(1, n) &&
           Game_ADManage::getOpenType(level(n).next) == 1;
  }
  static bool finishedNowhere(int n) {
    return !GArchive::isComplete(level(n).name) && !GArchive::packLists(1, n) &&
           Game_ADManage::getOpenType(level(n).next) == 0;
  }
  static int packProgress() {
    // getBagConfigData makes an entry for a pack it does not find, so an empty list is answered
    // here without changing the state under test.
    return GArchive::bagdata.baglist.empty() ? 0 : GArchive::getBagConfigData(1, 12).opencount;
  }

  engine::TemporaryDataDir dir;
  engine::LogCapture log;
};

TEST_F(FinishedLevelsTest, APlaceNamesItsLevelAndTheNextOne) {
  const LevelPlace place = level(12);
  EXPECT_EQ(place.name, "lv1_12");
  EXPECT_EQ(place.next, "lv1_13");
  EXPECT_EQ(place.bagcount, 12);
  EXPECT_EQ(place.id, 12);
}

TEST_F(FinishedLevelsTest, FinishingWritesTheLevelThenSavedThenThePackThenTheNextLevel) {
  WriteLog writes;
  EXPECT_TRUE(FinishedLevels::saveRegion(levelWith({1}), level(3)));
  EXPECT_EQ(writes.attempts, std::vector<std::string>{"lv1_3"}) << "an unfinished level claims nothing";
  EXPECT_TRUE(FinishedLevels::saveRegion(whole(), level(3)));
  EXPECT_EQ(writes.attempts, (std::vector<std::string>{"lv1_3", "lv1_3", "saved", "bagdatas", "gameaddata"}));
  EXPECT_EQ(GArchive::config.lastlevel, "lv1_3");
  // Finished again after a replay: only the level's own record.
  writes.attempts.clear();
  EXPECT_TRUE(FinishedLevels::saveRegion(whole(), level(3)));
  EXPECT_EQ(writes.attempts, std::vector<std::string>{"lv1_3"});
  restart();
  EXPECT_TRUE(finishedEverywhere(3));
  EXPECT_TRUE(log.lines().empty());
}

// Each write of the finishing fails in turn: the ones after it are not made, the records in
// memory keep to the files, and the next start finishes the level exactly when its own record
// was written.
TEST_F(FinishedLevelsTest, AFailedWriteLeavesNoClaimBeyondWhatWasWritten) {
  const std::vector<std::string> sequence = {"lv1_5", "saved", "bagdatas", "gameaddata"};
  for (int failing = 1; failing <= 4; ++failing) {
    SCOPED_TRACE("write " + sequence[failing - 1] + " fails");
    // Without emptying the folder, the mended records of the previous round would already call
    // lv1_5 finished.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
    SetUp();
    // Leaves a partly finished record on disk, which is what remains when the first write of the
    // finishing fails.
    FinishedLevels::saveRegion(levelWith({1}), level(5));
    {
      WriteLog writes(failing);
      EXPECT_FALSE(FinishedLevels::saveRegion(whole(), level(5)));
      // The failed attempt is the last one noted: with failing = 2 the list is lv1_5, saved.
      EXPECT_EQ(writes.attempts, std::vector<std::string>(sequence.begin(), sequence.begin() + failing));
    }
    // "saved" is the second write, so it lists the level when the third or fourth fails. The pack
    // is the third, so it does when the fourth fails. Opening the next level is the fourth and
    // never succeeds here.
    EXPECT_EQ(GArchive::isComplete("lv1_5"), failing > 2);
    EXPECT_EQ(GArchive::packLists(1, 5), failing > 3);
    EXPECT_EQ(Game_ADManage::getOpenType("lv1_6"), 0);
    restart();
    EXPECT_EQ(GArchive::isComplete("lv1_5"), failing > 2) << "memory kept to the files";
    EXPECT_EQ(GArchive::packLists(1, 5), failing > 3);

    log.clear();
    FinishedLevels::mendAll(onePack());
    if (failing == 1) {
      EXPECT_TRUE(finishedNowhere(5));
      EXPECT_TRUE(log.lines().empty());
    } else {
      EXPECT_TRUE(finishedEverywhere(5));
      ASSERT_EQ(log.lines().size(), 1u);
      EXPECT_TRUE(log.contains("lv1_5 was missing from")) << log.lines()[0].text;
    }
    EXPECT_EQ(packProgress(), failing == 1 ? 0 : 1);
    restart();
    EXPECT_EQ(finishedEverywhere(5), failing > 1) << "the mend is on disk";
  }
}

TEST_F(FinishedLevelsTest, ALostSavedIsRebuiltFromTheLevelRecords) {
  for (int n = 1; n <= 12; ++n) ASSERT_TRUE(FinishedLevels::saveRegion(whole(), level(n)));
  // A started level past the pack's twelve, with 6 of 12 tiles done; it must not appear in the
  // rebuilt list.
  FinishedLevels::saveRegion(levelWith({3}), LevelPlace::of(onePack().bags[0], 13));
  GArchive::config.color = "#000000";
  GArchive::saveSetting();
  std::filesystem::resize_file(GArchive::pathOf("saved"), 40);  // torn
  restart();
  ASSERT_TRUE(log.contains("saved.dat is damaged"));
  EXPECT_TRUE(GArchive::config.lvidlist.empty());
  log.clear();
  FinishedLevels::mendAll(onePack());
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(finishedEverywhere(n)) << n;
  EXPECT_EQ(GArchive::config.lvidlist.size(), 12u);
  EXPECT_EQ(GArchive::config.lastlevel, "lv1_12");
  ASSERT_EQ(log.lines().size(), 1u) << "one line for all of them";
  // The semicolon straight after the file name shows that no second file was named as lacking the
  // level.
  EXPECT_TRUE(log.contains("lv1_12 was missing from saved.dat;")) << log.lines()[0].text;
  EXPECT_FALSE(log.contains("bagdatas.dat"));
  restart();
  EXPECT_EQ(GArchive::config.lvidlist.size(), 12u);
  EXPECT_EQ(packProgress(), 12);
}

TEST_F(FinishedLevelsTest, AFinishedLevelListedAnywhereIsFinishedEverywhere) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    bool finished;
    bool nextOpen;
  };
  const std::vector<Case> cases = {
      {"a whole record alone", [] { GArchive::save(whole(), "lv1_4"); }, true, true},
      {"listed in saved, its record replayed from the start",
       [] {
         GArchive::addCompleted({"lv1_4"});
         GArchive::save(levelWith({}), "lv1_4");
       },
       true, true},
      {"listed in the pack alone", [] { GArchive::setBagConfigData(1, 12, 4); }, true, true},
      {"an unfinished record", [] { GArchive::save(levelWith({1, 3}), "lv1_4"); }, false, false},
      {"the next level opened alone", [] { Game_ADManage::OpenLvid("lv1_5"); }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry.path());
    SetUp();
    // Runs after SetUp because some cases change the records in memory as well as the files; the
    // restart then leaves the mend nothing but the files to go by.
    c.leave();
    restart();
    FinishedLevels::mendAll(onePack());
    EXPECT_EQ(GArchive::isComplete("lv1_4"), c.finished);
    EXPECT_EQ(GArchive::packLists(1, 4), c.finished);
    EXPECT_EQ(Game_ADManage::getOpenType("lv1_5") == 1, c.nextOpen);
    EXPECT_EQ(packProgress(), c.finished ? 1 : 0);
  }
}

TEST_F(FinishedLevelsTest, TheLevelListMendsALevelItShowsOnceAndOnlyWhenSomethingLacks) {
  GArchive::save(whole(), "lv1_2");
  const std::shared_ptr<smap::SArchiveMapData> record = GArchive::getArchiveMapData("lv1_2");
  FinishedLevels::mendShown(record.get(), level(2));
  EXPECT_TRUE(finishedEverywhere(2));
  EXPECT_EQ(log.lines().size(), 1u);
  // Installed after the first mend, so an empty list proves that the later calls wrote nothing.
  WriteLog writes;
  FinishedLevels::mendShown(record.get(), level(2));
  FinishedLevels::mendShown(nullptr, level(7));
  const smap::SArchiveMapData partly = levelWith({1});
  FinishedLevels::mendShown(&partly, level(8));
  EXPECT_TRUE(writes.attempts.empty());
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(FinishedLevelsTest, AMendThatCannotBeWrittenIsTriedAgainNextTime) {
  GArchive::save(whole(), "lv1_2");
  {
    // Fails writes 1 to 99, which covers the whole block. Just one attempt is noted because the
    // mend stops at its first failure.
    WriteLog writes(1, 99);
    EXPECT_FALSE(FinishedLevels::mend({level(2)}));
    EXPECT_EQ(writes.attempts, std::vector<std::string>{"saved"});
  }
  EXPECT_TRUE(finishedNowhere(2));
  EXPECT_TRUE(FinishedLevels::mend({level(2)}));
  EXPECT_TRUE(finishedEverywhere(2));
}

}  // namespace
}  // namespace hotfix
