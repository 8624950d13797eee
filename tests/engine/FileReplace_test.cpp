/*
 * Checks that a file is replaced as a whole through a temporary beside it, and that a failed write
 * reports an error and leaves the old content alone.
 */
#include "engine/platform/FileReplace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/platform/DataDir.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(FileReplace, WritesANewFileAndReplacesAnOldOne) {
  engine::TemporaryDataDir dir;
  fs::path path = dir.path() / "f.txt";
  ASSERT_TRUE(engine::FileReplace::write(path, "first, and longer"));
  // The second text is shorter, so any tail left from the first would show.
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
      // A directory that already has the temporary's name makes the write fail before the old file
      // is touched.
      fs::create_directory(c.path.string() + ".tmp");
    }
    std::string error;
    EXPECT_FALSE(engine::FileReplace::write(c.path, "new", &error));
    // The message must name the file concerned.
    EXPECT_NE(error.find(c.path.filename().string()), std::string::npos) << error;
    if (c.blockTemporary) {
      EXPECT_EQ(readText(c.path), "old");
    }
  }
}

}  // namespace
