// The game's records survive a process killed outright (SIGKILL) at random moments of play.
// A program of the real game code (tilepaint_autoplay) plays the first pack by itself on one
// data directory; each run is killed after a random number of frames, from start-up to deep
// into a level, and the next run starts the game again on what is left. After every kill each
// record file reads back or is absent, and every region that a run reported saved is still on
// disk: a kill loses at most the region in play.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/DataDir.h"
#include "tests/e2e/harness/RecordCheck.h"

namespace {

using Regions = std::map<std::string, std::set<int>>;

struct RunResult {
  bool killed = false;
  bool done = false;
  int frames = 0;
  int status = 0;
  Regions saved;  // the regions the run reported written
  std::string failure;
};

// Runs the self-playing program on `dir` and kills it once it has reported `killAfter` frames
// (never, when 0). Reads its whole output, also what it wrote before the kill reached it.
RunResult runAndKill(const std::filesystem::path& dir, int day, int killAfter) {
  RunResult result;
  int out[2];
  if (pipe(out) != 0) {
    result.failure = "no pipe";
    return result;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string errors = std::string(TILEPAINT_TEST_OUTPUT_DIR) + "/autoplay_last_run.log";
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::string program = TILEPAINT_AUTOPLAY;
  const std::string dirText = dir.string();
  const std::string dayText = std::to_string(day);
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(dirText.c_str()),
                  const_cast<char*>(dayText.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    result.failure = "cannot start " + program;
    return result;
  }
  FILE* lines = fdopen(out[0], "r");
  char* line = nullptr;
  std::size_t capacity = 0;
  while (getline(&line, &capacity, lines) > 0) {
    const std::string text(line);
    if (text == "t\n") {
      if (++result.frames == killAfter && !result.killed) {
        kill(pid, SIGKILL);
        result.killed = true;
      }
    } else if (text.rfind("saved ", 0) == 0) {
      std::istringstream in(text.substr(6));
      std::string level;
      int id = 0;
      in >> level >> id;
      result.saved[level].insert(id);
    } else if (text == "done\n") {
      result.done = true;
    } else if (text.rfind("failed: ", 0) == 0) {
      result.failure = text;
    }
  }
  free(line);
  fclose(lines);
  waitpid(pid, &result.status, 0);
  return result;
}

void removeEverything(const std::filesystem::path& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
}

TEST(KillDuringPlay, EveryRecordReadsBackAndAtMostTheRegionInPlayIsLost) {
  constexpr int kKills = 36;
  engine::TemporaryDataDir dir;
  std::mt19937 random(20261227);
  // Mostly deep into play, now and then during start-up or the first region.
  std::uniform_int_distribution<int> early(1, 120);
  std::uniform_int_distribution<int> deep(120, 2400);
  Regions onDisk;  // what the records held after the previous run
  int kills = 0;
  int mismatchedRuns = 0;
  int packsFinished = 0;
  for (int run = 0; kills < kKills && run < 3 * kKills; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const int killAfter = run % 4 == 0 ? early(random) : deep(random);
    const RunResult result = runAndKill(dir.path(), run, killAfter);
    ASSERT_TRUE(result.failure.empty()) << result.failure << " (see autoplay_last_run.log)";
    if (result.killed) {
      ++kills;
      ASSERT_TRUE(WIFSIGNALED(result.status) || (WIFEXITED(result.status) && result.done));
    } else {
      ASSERT_TRUE(WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0) << "status " << result.status;
    }

    const e2e::RecordSet records = e2e::readRecords(dir.path());
    ASSERT_TRUE(records.sound()) << "after " << result.frames << " frames:\n" << records.report();
    mismatchedRuns += records.mismatches.empty() ? 0 : 1;
    int unreported = 0;
    for (const auto& [level, record] : records.levels) {
      std::set<int> known = onDisk[level];
      known.insert(result.saved.count(level) ? result.saved.at(level).begin() : known.end(),
                   result.saved.count(level) ? result.saved.at(level).end() : known.end());
      const std::set<int> completed(record.cglist.begin(), record.cglist.end());
      for (int id : known) EXPECT_TRUE(completed.count(id)) << level << " lost region " << id;
      for (int id : completed) unreported += known.count(id) ? 0 : 1;
    }
    for (const auto& [level, ids] : result.saved)
      EXPECT_TRUE(records.levels.count(level)) << level << " lost its record";
    EXPECT_LE(unreported, 1) << "regions on disk that no run reported";

    onDisk.clear();
    for (const auto& [level, record] : records.levels) onDisk[level].insert(record.cglist.begin(), record.cglist.end());
    if (result.done) {
      ++packsFinished;
      removeEverything(dir.path());
      onDisk.clear();
    }
  }
  EXPECT_GE(kills, kKills);
  // Records written one after the other may disagree after a kill between them (a level whose
  // last region is on disk but not yet listed as completed); that is no damage, only noted.
  RecordProperty("runs_with_mismatched_records", mismatchedRuns);
  RecordProperty("packs_finished", packsFinished);
}

}  // namespace
