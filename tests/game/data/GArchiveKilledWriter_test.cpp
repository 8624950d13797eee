// A writer killed at any moment leaves every record file whole: a child process
// writes records of every kind in a loop and is killed with SIGKILL at random
// moments; after each kill every record file must read back, without being set
// aside, as one of the records the child wrote, or be absent.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"
#include "game/data/GArchive.h"
#include "game/data/Game_AD.h"
#include "game/data/Game_Tili.h"
#include "game/data/NrbfWriter.h"

namespace hotfix {
namespace {

// The records of the child's step `n`; every one carries n, and their sizes
// rise and fall with it, so that shorter records replace longer ones.
GArchiveConfig configAt(int n) {
  GArchiveConfig config;
  config.indexlv = n;
  for (int i = 0; i < n % 40; ++i) config.lvidlist.add("lv" + std::to_string(i / 12 + 1) + "_" + std::to_string(i % 12 + 1));
  return config;
}

GArchiveBag bagAt(int n) {
  GArchiveBag bag;
  for (int pack = 0; pack <= n % 5; ++pack) {
    BagConfigData entry;
    entry.bagid = n;
    for (int level = 1; level <= pack * 3; ++level) entry.idlist.add(level);
    entry.opencount = pack * 3;
    bag.baglist.add(entry);
  }
  return bag;
}

Game_Tili tiliAt(int n) {
  Game_Tili tili;
  tili.tili = n;
  if (n % 2 == 1) tili.time = TiliTime(2026, 1 + n % 12, 1 + n % 28, n % 24, n % 60, 0);
  return tili;
}

Game_AD adAt(int n) {
  Game_AD ad;
  ad.tiliADCount = static_cast<std::uint32_t>(n);
  for (int i = 0; i < n % 30; ++i) ad.lvidlist.add("lv1_" + std::to_string(i));
  return ad;
}

smap::SArchiveMapData levelAt(int n) {
  smap::SArchiveMapData data;
  data.am = std::make_shared<smap::SArchiveMap>();
  data.am->w = 24;
  data.am->h = 24;
  data.am->colors = {{0, 0, 0, 0}, {1, 0, 0, 1}};
  for (int id = 1; id <= 1 + n % 8; ++id) {
    smap::SArchiveMapGroup group;
    group.id = id;
    for (int t = 0; t < 40; ++t) group.tiles.emplace_back(t % 8, t / 8, 1);
    data.am->groups.push_back(group);
  }
  data.finishcount = n;
  return data;
}

// Writes step after step, one byte down `progress` after each; never returns.
[[noreturn]] void writeForever(int firstStep, int progress) {
  for (int n = firstStep;; ++n) {
    GArchive::save(configAt(n), "saved");
    GArchive::save(bagAt(n), "bagdatas");
    GArchive::save(tiliAt(n), "gametilidata");
    GArchive::save(adAt(n), "gameaddata");
    GArchive::save(levelAt(n), "lv1_1");
    char step = 1;
    if (::write(progress, &step, 1) != 1) ::_exit(0);
  }
}

// The writing child: started at construction, killed at the latest when the
// object goes, so that no failed check leaves it running.
class Writer {
 public:
  explicit Writer(int firstStep) {
    int ends[2];
    if (::pipe(ends) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[0]);
      writeForever(firstStep, ends[1]);
    }
    ::close(ends[1]);
    progress_ = ends[0];
  }
  ~Writer() {
    if (pid_ > 0) killNow();
    if (progress_ >= 0) ::close(progress_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  bool started() const { return pid_ > 0 && progress_ >= 0; }
  // Waits until the child has finished `steps` more steps.
  bool awaitSteps(int steps) {
    char step = 0;
    for (int i = 0; i < steps; ++i) {
      if (::read(progress_, &step, 1) != 1) return false;
    }
    return true;
  }
  // True when the child died of the kill.
  bool killNow() {
    pid_t pid = pid_;
    pid_ = -1;
    int status = 0;
    return ::kill(pid, SIGKILL) == 0 && ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int progress_ = -1;
};

// The record in the file, when the file exists, must be the child's record of
// the step it carries.
template <class R>
void expectWholeOrAbsent(const std::string& name, R (*recordAt)(int), int (*stepOf)(const R&)) {
  if (!std::filesystem::exists(GArchive::pathOf(name))) return;
  std::optional<R> stored = GArchive::read<R>(name);
  ASSERT_TRUE(stored) << name << " does not read back";
  EXPECT_EQ(NrbfWriter::write(*stored), NrbfWriter::write(recordAt(stepOf(*stored))))
      << name << " holds a record the writer never wrote";
}

TEST(GArchiveKilledWriter, EveryRecordFileIsWholeOrAbsentAfterAKill) {
  engine::TemporaryDataDir dir;
  engine::LogCapture log;
  std::mt19937 random(15);
  constexpr int kills = 30;
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round + 1));
    Writer writer(round * 1000);
    ASSERT_TRUE(writer.started());
    // Let the child finish a few whole steps, then kill it somewhere inside
    // the next few writes: a busy wait of up to 30 ms, so no outcome depends on it.
    ASSERT_TRUE(writer.awaitSteps(std::uniform_int_distribution<int>(0, 2)(random)));
    auto until = std::chrono::steady_clock::now() +
                 std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30'000)(random));
    while (std::chrono::steady_clock::now() < until) {
    }
    ASSERT_TRUE(writer.killNow());

    expectWholeOrAbsent<GArchiveConfig>("saved", configAt, [](const GArchiveConfig& r) { return r.indexlv; });
    expectWholeOrAbsent<GArchiveBag>("bagdatas", bagAt, [](const GArchiveBag& r) { return r.baglist[0].bagid; });
    expectWholeOrAbsent<Game_Tili>("gametilidata", tiliAt, [](const Game_Tili& r) { return r.tili; });
    expectWholeOrAbsent<Game_AD>("gameaddata", adAt, [](const Game_AD& r) { return static_cast<int>(r.tiliADCount); });
    expectWholeOrAbsent<smap::SArchiveMapData>("lv1_1", levelAt, [](const smap::SArchiveMapData& r) { return r.finishcount; });
    ASSERT_TRUE(log.lines().empty()) << log.lines()[0].text;
  }
  // What a kill between writing and renaming leaves goes at the next start.
  GArchive::removeStaleTemporaries();
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_FALSE(entry.path().string().ends_with(".tmp")) << entry.path();
  }
}

}  // namespace
}  // namespace hotfix
