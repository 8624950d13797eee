/*
 * Replaces files through write and writeThrough and judges each call by what is on disk
 * afterwards: the text, the links, the mode and any leftover temporary. Each test works in its own
 * TemporaryDataDir. write puts its temporary at the file's name plus ".tmp", which one test blocks
 * to make it fail; writeThrough is tried on links, a read-only file and paths it must refuse.
 */
#include "engine/platform/FileReplace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/platform/DataDir.h"
#include "tests/common/FileText.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readText;
using testsupport::writeText;

TEST(FileReplace, WritesANewFileAndReplacesAnOldOne) {
  engine::TemporaryDataDir dir;
  fs::path path = dir.path() / "f.txt";
  ASSERT_TRUE(engine::FileReplace::write(path, "first, and longer"));
  // The second text is shorter, so a tail of the first would show if the file were overwritten
  // without being cut.
  ASSERT_TRUE(engine::FileReplace::write(path, "second"));
  EXPECT_EQ(readText(path), "second");
  EXPECT_FALSE(fs::exists(dir.path() / "f.txt.tmp"));
}

TEST(FileReplace, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  engine::TemporaryDataDir dir;
  struct Case {
    const char* name;
    fs::path path;
    bool blockTemporary;
  };
  const Case cases[] = {
      {"temporary cannot be made", dir.path() / "f.txt", true},
      {"folder missing", dir.path() / "missing" / "f.txt", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.blockTemporary) {
      std::ofstream(c.path) << "old";
      // A folder where the temporary belongs keeps it from being opened as a file, so the write
      // fails before f.txt is touched.
      fs::create_directory(c.path.string() + ".tmp");
    }
    std::string error;
    EXPECT_FALSE(engine::FileReplace::write(c.path, "new", &error));
    EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << error;
    if (c.blockTemporary) {
      EXPECT_EQ(readText(c.path), "old");
    }
  }
}

// writeThrough, for folders that others may write to: what stands beside or at the file.
TEST(FileReplace, WriteThroughNeverFollowsAPlantedLinkWritesALinksTargetAndKeepsTheMode) {
  engine::TemporaryDataDir dir;
  const fs::path victim = dir.path() / "victim.txt";
  struct Case {
    const char* what;
    std::function<void(const fs::path& path)> setUp;
    std::function<void(const fs::path& path)> check;
  };
  // A mode that a new file does not normally get, so a replacement that dropped the old file's
  // mode would show.
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read;
  // Bare link targets are resolved from the link's own folder, so made.txt is created beside
  // f.txt.
  const Case cases[] = {
      {"a link planted at the fixed temporary name", [&](const fs::path& p) { fs::create_symlink(victim, p.string() + ".tmp"); },
       [&](const fs::path& p) {
         EXPECT_FALSE(fs::is_symlink(fs::symlink_status(p)));
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(p.string() + ".tmp")));
       }},
      {"the file is a link", [&](const fs::path& p) { fs::create_symlink("victim.txt", p); },
       [&](const fs::path& p) {
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(p)));
         EXPECT_EQ(readText(victim), "new");
       }},
      {"the file is a link to nothing yet", [&](const fs::path& p) { fs::create_symlink("made.txt", p); },
       [&](const fs::path& p) {
         EXPECT_TRUE(fs::is_symlink(fs::symlink_status(p)));
         EXPECT_EQ(readText(dir.path() / "made.txt"), "new");
       }},
      {"a read-only file", [&](const fs::path& p) {
         writeText(p, "old");
         fs::permissions(p, readOnly);
       },
       [&](const fs::path& p) { EXPECT_EQ(fs::status(p).permissions(), readOnly); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
    // Written anew for each case, because the case where f.txt links to it leaves "new" in it.
    writeText(victim, "not yours");
    const fs::path path = dir.path() / "f.txt";
    c.setUp(path);
    std::string error;
    ASSERT_TRUE(engine::FileReplace::writeThrough(path, "new", &error)) << error;
    EXPECT_EQ(readText(path), "new");
    c.check(path);
    // c.what is a char pointer; without std::string this would compare addresses, not text.
    if (std::string(c.what) != "the file is a link") {
      EXPECT_EQ(readText(victim), "not yours");
    }
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".tmp")) {
        // The planted link is the one ".tmp" entry that may remain; a regular file here would be
        // the write's own temporary.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(entry.path()))) << name << " left behind";
      }
    }
  }
}

TEST(FileReplace, WriteThroughRefusesWhatIsNoFileAndKeepsItAsItWas) {
  engine::TemporaryDataDir dir;
  const fs::path folder = dir.path() / "a folder";
  fs::create_directory(folder);
  // The two links point at each other, so following either one never arrives at a file.
  fs::create_symlink("loop2", dir.path() / "loop1");
  fs::create_symlink("loop1", dir.path() / "loop2");
  for (const fs::path& path : {folder, dir.path() / "loop1", dir.path() / "missing" / "f.txt"}) {
    SCOPED_TRACE(path);
    std::string error;
    EXPECT_FALSE(engine::FileReplace::writeThrough(path, "new", &error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_TRUE(fs::is_directory(folder));
  // The folder, loop1 and loop2 make three; a fourth entry would be a temporary or a newly made
  // "missing" folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3) << "a file was left";
}

}  // namespace
