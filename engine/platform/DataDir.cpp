#include "engine/platform/DataDir.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& overrideDir() {
  static std::optional<std::filesystem::path> dir;
  return dir;
}

// An environment variable's value, or empty when unset.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::filesystem::path DataDir::resolve() {
  if (overrideDir()) return *overrideDir();
  // A relative XDG_DATA_HOME is invalid by the base-directory convention and is ignored.
  std::filesystem::path xdg = environment("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "tilepaint";
  std::filesystem::path home = environment("HOME");
  if (!home.empty()) return home / ".local" / "share" / "tilepaint";
  // No home at all (a bare service account): fall back to the working directory.
  return std::filesystem::current_path() / "tilepaint";
}

std::filesystem::path DataDir::path() {
  std::filesystem::path dir = resolve();
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  // Said once for as long as the same directory keeps failing, not at every use.
  static std::optional<std::filesystem::path> failing;
  if (!error) {
    failing.reset();
  } else if (failing != dir) {
    failing = dir;
    Log::error("data directory " + dir.string() + " cannot be created: " + error.message());
  }
  return dir;
}

std::optional<std::filesystem::path> DataDir::setOverride(std::optional<std::filesystem::path> dir) {
  std::optional<std::filesystem::path> previous = overrideDir();
  overrideDir() = std::move(dir);
  return previous;
}

TemporaryDataDir::TemporaryDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tilepaint-data-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    Log::error("temporary data directory cannot be created under " + pattern);
  }
  path_ = pattern;
  previous_ = DataDir::setOverride(path_);
}

TemporaryDataDir::~TemporaryDataDir() {
  DataDir::setOverride(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
