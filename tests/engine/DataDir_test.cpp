/*
 * Checks where the data directory is looked for, that it is made when asked for, and that
 * temporary directories nest and clean up. An override hides the environment, so the tests that
 * set variables lift it first and put it back last.
 */
#include "engine/platform/DataDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets an environment variable for one scope and restores it after.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    // An empty previous_ means the variable was not set, which differs from set but empty, so it
    // is removed again.
    if (previous_) {
      setenv(name_, previous_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a literal does.
  const char* name_;
  std::optional<std::string> previous_;
};

TEST(DataDir, FollowsTheBaseDirectoryConvention) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  Case cases[] = {
      {"/srv/data", "/home/ann", "/srv/data/tilepaint"},
      {nullptr, "/home/ann", "/home/ann/.local/share/tilepaint"},
      {"", "/home/ann", "/home/ann/.local/share/tilepaint"},
      {"relative/dir", "/home/ann", "/home/ann/.local/share/tilepaint"},  // a relative value is ignored
  };
  std::optional<std::filesystem::path> saved = DataDir::setOverride(std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataDir::resolve(), std::filesystem::path(c.expected));
  }
  DataDir::setOverride(saved);
}

TEST(DataDir, CreatesTheDirectoryOnDemand) {
  TemporaryDataDir temporary;
  // The temporary directory installed itself as the override; it is lifted here so that
  // XDG_DATA_HOME decides.
  std::optional<std::filesystem::path> saved = DataDir::setOverride(std::nullopt);
  {
    ScopedEnv xdg("XDG_DATA_HOME", temporary.path().c_str());
    EXPECT_FALSE(std::filesystem::exists(temporary.path() / "tilepaint"));
    EXPECT_EQ(DataDir::path(), temporary.path() / "tilepaint");
    EXPECT_TRUE(std::filesystem::is_directory(temporary.path() / "tilepaint"));
  }
  DataDir::setOverride(saved);
}

TEST(TemporaryDataDir, IsFreshAndGoesAwayWithEverythingInIt) {
  std::filesystem::path outerPath;
  {
    TemporaryDataDir outer;
    outerPath = outer.path();
    std::filesystem::path innerPath;
    {
      TemporaryDataDir inner;
      innerPath = inner.path();
      EXPECT_NE(innerPath, outerPath);
      EXPECT_TRUE(std::filesystem::is_empty(innerPath));
      EXPECT_EQ(DataDir::path(), innerPath);
      // Gives the inner directory some content, so its removal has to be recursive.
      std::filesystem::create_directory(innerPath / "sub");
    }
    EXPECT_FALSE(std::filesystem::exists(innerPath));
    EXPECT_EQ(DataDir::path(), outerPath) << "the outer override comes back";
  }
  EXPECT_FALSE(std::filesystem::exists(outerPath));
}

}  // namespace
}  // namespace engine
