// Finishing a level writes four records one after the other: the level's own record, "saved",
// "bagdatas" and "gameaddata". Each row of the table below plays the real game to the last
// region of a level and finishes it while the process stops after some of those writes, while
// one of them fails, or on a nearly full disk; then the game starts again on the same folder.
// Whatever the row, the records agree with each other on which levels are finished (both
// ways), the level is finished exactly when its own record was written whole, the next level
// is locked exactly when it is not, no level finished before is lost, and the pack's progress
// is the number of its finished levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/DataDir.h"
#include "engine/platform/FileReplace.h"
#include "framework/FView.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Game_ADManage.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_BagNode.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/Ctrl_Level.h"
#include "game/screens/Ctrl_LevelNode.h"
#include "tests/e2e/harness/BoardPlayer.h"
#include "tests/e2e/harness/GameSession.h"
#include "tests/e2e/harness/RecordCheck.h"

namespace {

using namespace hotfix;

constexpr engine::LocalDateTime kMorning{2026, 5, 2, 9, 0, 0};
const std::vector<std::string> kFinishing = {"lv1_2", "saved", "bagdatas", "gameaddata"};

using e2e::isOpen;
using e2e::view;

using Files = std::map<std::string, std::string>;

Files snapshot(const std::filesystem::path& dir) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

void restore(const Files& files, const std::filesystem::path& dir) {
  for (const auto& [name, bytes] : files) std::ofstream(dir / name, std::ios::binary) << bytes;
}

// What the disk does with the writes once the last region is solved.
struct Disk {
  enum Kind { stopsAfter, failsAt, nearlyFull } kind;
  int write = 0;            // stopsAfter: writes that reach the disk; failsAt: the failing one (1-based)
  std::uintmax_t free = 0;  // nearlyFull: bytes free
};

// Writes go through untouched until `arm`; from then on they meet the disk of the row.
class FinishingDisk {
 public:
  explicit FinishingDisk(Disk disk) : disk_(disk) {
    GArchive::fileWriter = [this](const std::filesystem::path& path, std::string_view content, std::string* error) {
      if (!armed_) return engine::FileReplace::write(path, content, error);
      attempts.push_back(path.stem().string());
      const int number = static_cast<int>(attempts.size());
      switch (disk_.kind) {
        case Disk::stopsAfter:
          // The process is gone: nothing more reaches the disk, and nothing reacts.
          if (number > disk_.write) return true;
          break;
        case Disk::failsAt:
          if (number == disk_.write) {
            *error = "Input/output error";
            return false;
          }
          break;
        case Disk::nearlyFull: {
          std::error_code missing;
          const std::uintmax_t old = std::filesystem::file_size(path, missing);
          // The new file is written beside the old one before it replaces it.
          if (content.size() > disk_.free) {
            *error = "No space left on device";
            return false;
          }
          disk_.free = disk_.free - content.size() + (missing ? 0 : old);
          break;
        }
      }
      return engine::FileReplace::write(path, content, error);
    };
  }
  ~FinishingDisk() { GArchive::fileWriter = nullptr; }
  FinishingDisk(const FinishingDisk&) = delete;
  FinishingDisk& operator=(const FinishingDisk&) = delete;

  void arm() { armed_ = true; }

  std::vector<std::string> attempts;

 private:
  Disk disk_;
  bool armed_ = false;
};

struct Row {
  std::string name;
  Disk disk;
  bool finished;  // lv1_2 finished after the next start
};

int openRegions() {
  const auto& record = GData::asmapdata;
  if (!record || !record->am) return 0;
  return static_cast<int>(record->am->groups.size()) - static_cast<int>(record->cglist.size());
}

bool levelComplete() {
  const Ctrl_Game* screen = view<Ctrl_Game>();
  return screen && screen->ButtonComplete->node()->activeInHierarchy();
}

class FinishInterrupted : public ::testing::Test {
 protected:
  // Level 1 finished through the tutorial, level 2 played up to its last region.
  static void SetUpTestSuite() {
    engine::TemporaryDataDir dir;
    {
      e2e::GameSession game(dir.path(), kMorning);
      e2e::BoardPlayer player(game);
      ASSERT_TRUE(game.reachHome());
      ASSERT_TRUE(game.tap(*view<Ctrl_Home>()->Button1->node()));
      ASSERT_TRUE(player.waitForRegion());
      ASSERT_NE(player.solveTutorialRegion(), 0);
      player.solveLevel();
      ASSERT_TRUE(game.waitUntil(levelComplete, 5));
      ASSERT_TRUE(game.tap(*view<Ctrl_Game>()->ButtonComplete->node()));
      ASSERT_TRUE(isOpen<Ctrl_Level>());
      ASSERT_TRUE(game.tap(*view<Ctrl_Level>()->nodelist.at(1)->Button1->node()));
      ASSERT_TRUE(isOpen<Ctrl_Game>());
      ASSERT_GE(openRegions(), 2) << "level 2 needs two regions or more";
      // A region with nothing to draw (a single cell) finishes by itself once it comes into
      // play; the last region is left open whichever it is.
      while (openRegions() > 1) {
        ASSERT_TRUE(game.waitUntil([] { return openRegions() <= 1 || e2e::BoardPlayer::boardPlaying(); }));
        if (openRegions() <= 1) break;
        ASSERT_TRUE(player.waitForRegion());
        ASSERT_NE(player.solveRegion(), 0);
      }
      ASSERT_EQ(openRegions(), 1);
      levelRecordSize = std::filesystem::file_size(dir.path() / "lv1_2.dat");
    }
    before = snapshot(dir.path());
  }

  // From the home view to the first pack's level list.
  void toLevelList(e2e::GameSession& game) {
    ASSERT_TRUE(game.tap(*view<Ctrl_Home>()->Button1->node()));
    ASSERT_TRUE(isOpen<Ctrl_Bag>());
    ASSERT_TRUE(game.tap(*view<Ctrl_Bag>()->pointlist.at(0)->Button1->node()));
    ASSERT_TRUE(isOpen<Ctrl_Level>());
  }

  // Plays the last region of level 2 on `disk`; `attempts` gets the names of the files
  // written from the moment that region is drawn, in the order of the writes.
  void finishOn(const std::filesystem::path& dir, Disk disk, std::vector<std::string>& attempts) {
    e2e::GameSession game(dir, e2e::addSeconds(kMorning, 3600));
    e2e::BoardPlayer player(game);
    FinishingDisk finishing(disk);
    ASSERT_TRUE(game.reachHome());
    ASSERT_NO_FATAL_FAILURE(toLevelList(game));
    ASSERT_TRUE(game.tap(*view<Ctrl_Level>()->nodelist.at(1)->Button1->node()));
    ASSERT_TRUE(isOpen<Ctrl_Game>());
    ASSERT_TRUE(game.waitUntil([] { return e2e::BoardPlayer::puzzleInPlay() != nullptr; }));
    ASSERT_EQ(openRegions(), 1);
    finishing.arm();
    // A region with nothing to draw finishes by itself as it comes into play.
    ASSERT_TRUE(game.waitUntil([] { return levelComplete() || e2e::BoardPlayer::boardPlaying(); }));
    if (!levelComplete()) {
      ASSERT_TRUE(player.waitForRegion());
      ASSERT_NE(player.solveRegion(), 0);
      ASSERT_TRUE(game.waitUntil(levelComplete, 5));
    }
    attempts = finishing.attempts;
  }

  static inline Files before;
  static inline std::uintmax_t levelRecordSize = 0;
};

TEST_F(FinishInterrupted, EveryStopOrFailedWriteOfTheFinishingLeavesRecordsThatAgreeAtTheNextStart) {
  std::vector<Row> rows;
  for (int written = 0; written <= 4; ++written)
    rows.push_back({"stopped after " + std::to_string(written) + " writes", {Disk::stopsAfter, written}, written >= 1});
  for (int failing = 1; failing <= 4; ++failing)
    rows.push_back({"write of " + kFinishing[failing - 1] + " fails", {Disk::failsAt, failing}, failing >= 2});
  ASSERT_GT(levelRecordSize, 4096u);
  rows.push_back({"nearly full disk (4096 bytes free)", {Disk::nearlyFull, 0, 4096}, false});

  std::ostringstream table;
  table << "row | writes asked for | lv1_2 finished at the next start | lv1_3 open | pack progress | records agree\n";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    engine::TemporaryDataDir dir;
    restore(before, dir.path());
    std::vector<std::string> attempts;
    ASSERT_NO_FATAL_FAILURE(finishOn(dir.path(), row.disk, attempts));
    if (row.disk.kind == Disk::stopsAfter && row.disk.write == 4) {
      ASSERT_GE(attempts.size(), 4u);
      EXPECT_EQ(std::vector<std::string>(attempts.begin(), attempts.begin() + 4), kFinishing) << "the order of the writes";
    }
    if (row.disk.kind == Disk::failsAt) {
      EXPECT_EQ(attempts, std::vector<std::string>(kFinishing.begin(), kFinishing.begin() + row.disk.write))
          << "no write after the failed one";
    }

    // The game started again on the same folder.
    e2e::GameSession game(dir.path(), e2e::addSeconds(kMorning, 7200));
    ASSERT_TRUE(game.reachHome());
    const e2e::RecordSet records = e2e::readRecords(dir.path());
    EXPECT_TRUE(records.consistent()) << records.report();
    EXPECT_EQ(records.levelFinished("lv1_2"), row.finished);
    EXPECT_TRUE(records.levelFinished("lv1_1")) << "a level finished before is lost";
    EXPECT_EQ(GArchive::isComplete("lv1_2"), row.finished);
    EXPECT_EQ(Game_ADManage::getOpenType("lv1_3") == 1, row.finished);
    const int finishedLevels = 1 + (row.finished ? 1 : 0);
    EXPECT_EQ(GArchive::getBagConfigData(1, 12).opencount, finishedLevels);
    EXPECT_TRUE(records.completed("lv1_2").size() >= 1) << "the regions written before are kept";

    ASSERT_TRUE(game.tap(*view<Ctrl_Home>()->Button1->node()));
    ASSERT_TRUE(isOpen<Ctrl_Bag>());
    EXPECT_EQ(view<Ctrl_Bag>()->pointlist.at(0)->Textbfb->text(), Ctrl_BagNode::percentText(finishedLevels, 12));
    ASSERT_TRUE(game.tap(*view<Ctrl_Bag>()->pointlist.at(0)->Button1->node()));
    ASSERT_TRUE(isOpen<Ctrl_Level>());
    Ctrl_LevelNode* third = view<Ctrl_Level>()->nodelist.at(2);
    EXPECT_EQ(third->ImageAD->node()->activeSelf(), !row.finished) << "the next level's lock";
    table << row.name << " | " << attempts.size() << " | " << (records.levelFinished("lv1_2") ? "yes" : "no") << " | "
          << (third->ImageAD->node()->activeSelf() ? "locked" : "open") << " | "
          << GArchive::getBagConfigData(1, 12).opencount << " of " << finishedLevels << " finished | "
          << (records.consistent() ? "yes" : "no") << "\n";
  }
  std::cout << table.str();
}

}  // namespace
