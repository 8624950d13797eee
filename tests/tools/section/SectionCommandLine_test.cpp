// The section tool through its command line, as a designer (or a script) runs it: hostile
// layouts are refused with exit status 1 and one line naming the fault, and leave every file as
// it was; command-line mistakes get exit status 2 and a line saying what was wrong; the files it
// writes are replaced without following planted links, through a linked layout, keeping their
// mode; a failed write to standard output is a failure.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/DataDir.h"
#include "tests/common/FileText.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readText;
using testsupport::writeText;

const fs::path kFixtures = fs::path(TILEPAINT_SOURCE_DIR) / "tests/tools/section";

// Changes the first match and fails the test when there is none. Without that check, a reworded
// fixture would leave the layout unaltered and a refusal case would run on good input.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "the fixture has no " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The status stays -1 when the pipes could not be made, a value that no exit code or signal maps
// to, so such a run matches none of the expected results.
struct Outcome {
  int status = -1;
  std::string out, err;
};

struct RunOptions {
  const char* stdoutFile = nullptr;  // e.g. /dev/full; standard output is captured otherwise
  bool filesCannotGrow = false;      // every write that would make a file larger fails
};

// Runs the tool with `args` and waits for it; standard output and error come back as text.
Outcome runTool(const std::vector<std::string>& args, RunOptions options = {}) {
  int outPipe[2], errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
  // Redirection and limits are set up in the child between fork and execv, so they bind the tool
  // and leave the test process as it was.
  const pid_t child = fork();
  if (child == 0) {
    if (options.stdoutFile) {
      // Writes to /dev/full fail with ENOSPC. Standard output then bypasses the pipe, so
      // Outcome::out stays empty.
      int fd = open(options.stdoutFile, O_WRONLY);
      dup2(fd, 1);
    } else {
      dup2(outPipe[1], 1);
    }
    dup2(errPipe[1], 2);
    close(outPipe[0]);
    close(errPipe[0]);
    if (options.filesCannotGrow) {
      // An ignored signal stays ignored across execv, as the limit does, so the tool starts with
      // both in force.
      signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
      // Hard and soft limit may both be 0 here, as the child never has to raise them again. The
      // limit concerns files and not pipes, so error messages still reach the test.
      rlimit none{0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
    }
    std::vector<char*> argv{const_cast<char*>(TILEPAINT_SECTION_TOOL)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit skips the exit handlers and the flushing of buffers copied
    // from the parent, which would print the test output twice; 127 is the shell's status for a
    // command that could not be run.
    _exit(127);
  }
  // The parent has to give up its write ends. While it held them, the pipes would never report
  // their end and the loop below would not finish.
  close(outPipe[1]);
  close(errPipe[1]);
  Outcome outcome;
  // Both pipes are watched at once. Reading one to its end first could block for ever, with the
  // tool stuck on writing to the other, full pipe.
  pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* texts[2] = {&outcome.out, &outcome.err};
  int open = 2;
  while (open > 0 && poll(fds, 2, -1) > 0) {
    for (int i = 0; i < 2; ++i) {
      // POLLHUP is accepted beside POLLIN because a pipe closed without data left may report the
      // hang-up alone; the read then returns 0 and closes the entry.
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(fds[i].fd);
        // poll skips entries with a negative descriptor, so the finished pipe no longer wakes the
        // loop while the other is still read.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  // Waiting comes after both pipes are drained; a tool with more output than a pipe holds could
  // not exit before that.
  waitpid(child, &status, 0);
  // A death by signal is given as 128 plus its number, as shells do: SIGSEGV (11) gives 139. A
  // crash thus can't be taken for the expected status 0, 1 or 2.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

// Every entry below a folder: its kind, its mode and, for files and links, what it holds.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  // Keyed by relative path and sorted, so two snapshots compare equal whatever order the folder is
  // walked in.
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& p = entry.path();
    std::string& what = entries[fs::relative(p, root).string()];
    // Links are tested first and through symlink_status, since fs::status and is_regular_file look
    // at the target. A link is recorded by where it points, so replacing it with a file of the
    // same content still shows.
    if (fs::is_symlink(fs::symlink_status(p))) {
      what = "link to " + fs::read_symlink(p).string();
    } else {
      // The mode is written as a decimal number: 0644 appears as 420. Folders have the mode alone,
      // so a new or vanished folder counts as a change too.
      what = std::to_string(static_cast<int>(fs::status(p).permissions())) + " ";
      if (fs::is_regular_file(p)) what += readText(p);
    }
  }
  return entries;
}

// Text without a line break comes back whole, as substr takes npos to mean up to the end.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Sets up a working folder as a designer would have it: the good layout, and the section folder
// that the export requires. The paths are built from dir in declaration order, so dir must come
// first; the constructor body runs after golden has been read.
class SectionCommandLine : public ::testing::Test {
 protected:
  SectionCommandLine() {
    fs::create_directories(sectionFolder);
    writeText(layout, golden);
  }
  Outcome run(std::vector<std::string> args, RunOptions options = {}) { return runTool(args, options); }
  // --out names the root folder; the tool adds AssetPackage/level/section7 to it, which is where
  // sectionFile points.
  Outcome exportLayout(RunOptions options = {}) {
    return run({"export", layout.string(), "--out", work.string()}, options);
  }

  engine::TemporaryDataDir dir;
  const fs::path work = dir.path();
  const fs::path layout = work / "section7_layout.json";
  const fs::path sectionFolder = work / "AssetPackage/level/section7";
  const fs::path sectionFile = sectionFolder / "level_7.json";
  const std::string golden = readText(kFixtures / "section7_layout.json");
};

// Each case spoils one spot of a layout that otherwise exports, so the refusal can be put down to
// that spot. The message is matched in part, enough to tell that the right check spoke.
TEST_F(SectionCommandLine, HostileLayoutsAreRefusedAndLeaveEveryFileAsItWas) {
  std::string deep;
  // Built as plain text, since a JSON library might itself recurse 30000 nodes deep. Each round
  // opens an object and an array, so the nesting comes to about 60000 against a limit of 100.
  for (int i = 0; i < 30000; ++i) deep += R"({"name": "n", "children": [)";
  deep += R"({"name": "n"})";
  for (int i = 0; i < 30000; ++i) deep += "]}";
  // Left without its closing brace so that a case can append further fields to the first level's
  // component.
  const std::string firstLevel = R"({"type": "EditLevelNode", "w": 21, "h": 21)";
  struct Case {
    const char* what;
    std::string layout;
    const char* command;
    const char* message;
  };
  // The numbers lie just past a limit: 2147483648 is one more than a 32-bit int holds, and
  // 30000000 fits but its first id, 3000000001, does not. 1e39 is a fine double yet beyond the
  // float maximum of about 3.4e38. Names with quotes, backslashes, brackets or braces are refused
  // because EditLevel::cleantext removes such characters from the text: \"id\" inside a name would
  // turn into a key of its own.
  const Case cases[] = {
      {"a section number that is a text", replaced(golden, R"("group": 7)", R"("group": "7")"), "export",
       "EditLevel.group must be a whole number"},
      {"a section number with a fraction", replaced(golden, R"("group": 7)", R"("group": 7.5)"), "update",
       "EditLevel.group must be a whole number"},
      {"a section number beyond 32 bits", replaced(golden, R"("group": 7)", R"("group": 2147483648)"), "export",
       "EditLevel.group must be a whole number"},
      {"a section whose level ids overflow", replaced(golden, R"("group": 7)", R"("group": 30000000)"), "update",
       "the ids 30000000 * 100 + 1, 2, ... do not fit 32 bits"},
      {"a level number that is a text", replaced(golden, firstLevel, firstLevel + R"(, "maxtext": "10")"), "export",
       "node \"Section7/levels/first\", EditLevelNode.maxtext must be a whole number"},
      {"a section name with a brace", replaced(golden, "中文 Garden", "Garden}"), "export",
       "the section name \"Garden}\" holds a character"},
      {"a section name that would set the id", replaced(golden, "中文 Garden", R"(x\",\"id\":999,\"y\":\")"), "export",
       "the section name \"x\",\"id\":999,\"y\":\"\" holds a character"},
      {"a picture name with brackets", replaced(golden, firstLevel, firstLevel + R"(, "resname": "lv[1]")"), "export",
       "level node \"first\": picture name \"lv[1]\" holds a character"},
      {"a backdrop name with a backslash", replaced(golden, firstLevel, firstLevel + R"(, "backname": "a\\b")"),
       "export", "level node \"first\": backdrop name \"a\\b\" holds a character"},
      {"a position beyond 32 bits", replaced(golden, "[12.7, -3.9]", "[1e10, -3.9]"), "export",
       "level node \"first\": position x 10000000000"},
      {"a tolerance beyond a float", replaced(golden, firstLevel, firstLevel + R"(, "tolerance": 1e39)"), "export",
       "EditLevelNode.tolerance must be a number within the range of a 32-bit float"},
      {"a line colour beyond a float", replaced(golden, "[0.2, 0.4, 0.6]", "[0.2, 1e39, 0.6]"), "export",
       "EditLevelNode.linecolor must be"},
      {"a background colour beyond a float (update)", replaced(golden, "[0.1, 0.2, 0.3, 1]", "[1e39, 0.2, 0.3, 1]"),
       "update", "the section's backcolor (red) is not a finite number"},
      {"a background colour beyond a float (export)",
       replaced(golden, R"("lvname": "中文 Garden")", R"("lvname": "G", "backcolor": [0, -1e39, 0])"),
       "export", "EditLevel.backcolor must be"},
      {"a layout 30000 levels deep (update)", deep, "update", "is nested deeper than 100 levels"},
      {"a layout 30000 levels deep (export)", deep, "export", "is nested deeper than 100 levels"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeText(layout, c.layout);
    writeText(sectionFile, "the old section file");
    // Taken after both files are written and before the tool runs, so any difference is the tool's
    // doing. The comparison also covers modes and leftover temporary files.
    const std::map<std::string, std::string> before = snapshot(work);
    const Outcome outcome = std::string(c.command) == "update" ? run({"update", layout.string()}) : exportLayout();
    EXPECT_EQ(outcome.status, 1) << outcome.out << outcome.err;
    EXPECT_EQ(firstLine(outcome.err).rfind("tilepaint-section: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(snapshot(work), before) << "a file was changed, added or removed";
  }
}

// Runs the same layout unspoiled, which shows that the refusals above come from the changed spot
// and not from the setup. The update has to come first, because the golden file holds the numbers
// it fills in.
TEST_F(SectionCommandLine, TheGoldenExportStandsBesideTheRefusals) {
  ASSERT_EQ(run({"update", layout.string()}).status, 0);
  const Outcome exported = exportLayout();
  ASSERT_EQ(exported.status, 0) << exported.err;
  EXPECT_EQ(exported.out, "文件保存成功\n" + sectionFile.string() + "\n");
  EXPECT_EQ(readText(sectionFile), readText(kFixtures / "level_7.golden.json"));
}

TEST_F(SectionCommandLine, AnEntryOfLevelsThatIsNoNodeShiftsNothing) {
  // The searched text spans a line break and its indentation, so it has to match the layout
  // fixture character for character; replaced() reports it when the fixture is laid out anew.
  writeText(layout, replaced(golden, R"("children": [
      {"name": "first")", R"("children": ["junk", 12,
      {"name": "first")"));
  const Outcome updated = run({"update", layout.string()});
  ASSERT_EQ(updated.status, 0) << updated.err;
  const nlohmann::json written = nlohmann::json::parse(readText(layout));
  // children[0] is the backdrop Imageback, children[1] the node that holds the levels.
  const nlohmann::json& levels = written["children"][1]["children"];
  EXPECT_EQ(levels[0], "junk");
  EXPECT_EQ(levels[1], 12);
  struct Level {
    std::size_t child;
    int id;
    const char* picture;
  };
  // With two foreign entries in front, the first level sits at index 2, the caption at 3 and the
  // second level at 4, yet the ids are 701 and 702. Fields must be written back by the node's real
  // index among all entries, or they would land in the wrong child.
  for (const Level& level : {Level{2, 701, "lv1_1"}, Level{4, 702, "lv1_2"}}) {
    const nlohmann::json& fields = levels[level.child]["components"][1];
    EXPECT_EQ(fields["id"], level.id) << levels[level.child]["name"];
    EXPECT_EQ(fields["resname"], level.picture) << levels[level.child]["name"];
  }
  EXPECT_FALSE(levels[3]["components"][1].contains("id")) << "the caption is no level";
}

TEST_F(SectionCommandLine, ALayoutAtTheDepthLimitIsWrittenAtAModestSize) {
  // Nodes nested as deep as the limit allows, under the section's own node.
  std::string chain = R"({"name": "n"})";
  // Each round adds an object and an array. The section's node and its children array make 2, the
  // 48 rounds 96 and the innermost node 1, so the depth is 99; one more round would make 101 and
  // pass the limit of 100.
  for (int i = 0; i < 48; ++i) chain = R"({"name": "n", "children": [)" + chain + "]}";
  writeText(layout, replaced(golden, R"("children": [
    {"name": "Imageback")", R"("children": [)" + chain + R"(,
    {"name": "Imageback")"));
  // Measured before the update, which rewrites this very file.
  const std::uintmax_t size = fs::file_size(layout);
  const Outcome updated = run({"update", layout.string()});
  ASSERT_EQ(updated.status, 0) << updated.err;
  // Indentation grows with depth, so deeply nested text can swell much faster than its number of
  // nodes; the factor bounds that growth.
  EXPECT_LT(fs::file_size(layout), 20 * size);
}

TEST_F(SectionCommandLine, WritesNeverFollowAPlantedLinkAndKeepTheLayoutsLinkAndMode) {
  // A link planted where a temporary file might be made points at a file of someone else's.
  const fs::path victim = work / "victim.txt";
  writeText(victim, "not yours");
  fs::create_symlink(victim, sectionFile.string() + ".tmp");
  fs::create_symlink(victim, layout.string() + ".tmp");
  // The layout is a link to the real file elsewhere, which is read-only.
  const fs::path real = work / "real" / "layout.json";
  fs::create_directories(real.parent_path());
  fs::rename(layout, real);
  // The target is relative and resolves from the folder of the link, not from the tool's working
  // directory. A tool that resolved it in the wrong place would miss the real file.
  fs::create_symlink(fs::path("real") / "layout.json", layout);
  // With mode 0444 an ordinary user can't open the file for writing, so the update has to put a
  // new file in its place and give it the old mode.
  fs::permissions(real, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  ASSERT_EQ(run({"update", layout.string()}).status, 0);
  ASSERT_EQ(exportLayout().status, 0);

  EXPECT_EQ(readText(victim), "not yours");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(layout))) << "the layout's link was replaced by a file";
  EXPECT_NE(readText(real).find("\"id\": 701"), std::string::npos) << "the update did not reach the linked file";
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(readText(sectionFile), readText(kFixtures / "level_7.golden.json"));
  // The two planted links end in .tmp and may remain; an ordinary file with that ending would be a
  // leftover of the tool.
  for (const auto& entry : fs::recursive_directory_iterator(work)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(entry.path()))) << name << " left behind";
    }
  }
}

// The message differs by whether there was something to keep: first with no section file, then
// with an old one, last for the layout, which always has an old version when it is updated.
TEST_F(SectionCommandLine, AFailedWriteSaysWhetherTheOldFileIsKept) {
  const Outcome fresh = exportLayout({.filesCannotGrow = true});
  EXPECT_EQ(fresh.status, 1);
  EXPECT_NE(fresh.err.find("section file not written: "), std::string::npos) << fresh.err;
  EXPECT_FALSE(fs::exists(sectionFile));
  EXPECT_EQ(std::distance(fs::directory_iterator(sectionFolder), fs::directory_iterator()), 0) << "a file was left";

  // Written by the test process, which the child's file limit does not touch.
  writeText(sectionFile, "old");
  const Outcome again = exportLayout({.filesCannotGrow = true});
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("section file not written (the old one is kept): "), std::string::npos) << again.err;
  EXPECT_EQ(readText(sectionFile), "old");

  const Outcome update = run({"update", layout.string()}, {.filesCannotGrow = true});
  EXPECT_EQ(update.status, 1);
  EXPECT_NE(update.err.find("layout not written (the old one is kept): "), std::string::npos) << update.err;
  EXPECT_EQ(readText(layout), golden);
}

// Short output may sit in a buffer and fail only when flushed, so the tool has to check its output
// at the end to give status 1. Standard error is compared whole: the export may add no other line,
// even though its failure concerns the answer and not the section file.
TEST_F(SectionCommandLine, AnswerLostOnStandardOutputIsAFailure) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"export", layout.string(), "--out", work.string()}}) {
    SCOPED_TRACE(args[0]);
    const Outcome outcome = run(args, {.stdoutFile = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err, "tilepaint-section: standard output could not be written\n");
  }
}

// Status 2 marks a mistake in the arguments and brings the usage text on standard error. Status 1
// marks a well-formed command that can't be carried out, such as a missing folder or layout, and
// comes without the usage. A request for help wins over missing arguments: export --help succeeds
// with no layout named.
TEST_F(SectionCommandLine, CommandLineMistakesSayWhatWasWrongThenTheUsage) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* firstLine;  // of standard error; nullptr: the usage on standard output
  };
  const std::string l = layout.string();
  const Case cases[] = {
      {{}, 2, "tilepaint-section: no command given"},
      {{"rename", l}, 2, "tilepaint-section: unknown command \"rename\""},
      {{"update"}, 2, "tilepaint-section: no layout file given"},
      {{"update", l, l}, 2, "tilepaint-section: one layout file only; "},
      {{"export", l, "--out"}, 2, "tilepaint-section: --out needs a folder"},
      {{"pcount", l, "--out", "."}, 2, "tilepaint-section: --out is only for export"},
      {{"export", l, "--verbose"}, 2, "tilepaint-section: unknown option \"--verbose\""},
      {{"export", l, "--assets", (work / "no_such_folder").string()}, 1,
       "tilepaint-section: the asset package cannot be used: package folder "},
      {{"export", (work / "missing.json").string()}, 1, "tilepaint-section: "},
      {{"export", "--help"}, 0, nullptr},
      {{"update", l, "-h"}, 0, nullptr},
      {{"help"}, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const std::map<std::string, std::string> before = snapshot(work);
    const Outcome outcome = run(c.args);
    EXPECT_EQ(outcome.status, c.status) << outcome.err;
    if (c.firstLine) {
      // rfind with position 0 looks for a match at the very start, so this is a prefix test; the
      // rest of the line, such as a path, is left open.
      EXPECT_EQ(firstLine(outcome.err).rfind(c.firstLine, 0), 0u) << outcome.err;
      const bool usage = outcome.err.find("usage: tilepaint-section update") != std::string::npos;
      EXPECT_EQ(usage, c.status == 2) << outcome.err;
    } else {
      EXPECT_EQ(outcome.out.rfind("usage: tilepaint-section update", 0), 0u) << outcome.out;
      EXPECT_EQ(outcome.err, "");
    }
    // None of these commands, help included, may touch a file in the working folder.
    EXPECT_EQ(snapshot(work), before);
  }
}

}  // namespace
