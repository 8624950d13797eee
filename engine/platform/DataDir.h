#pragma once
// The per-user data directory where the game keeps its record files:
// $XDG_DATA_HOME/tilepaint when XDG_DATA_HOME is an absolute path, else
// ~/.local/share/tilepaint. It is created on first use. Tests point it at a
// temporary directory with TemporaryDataDir (or setOverride).
//
// This only names and creates the directory; reading and writing the files in it
// is the record store's business.
#include <filesystem>
#include <optional>

namespace engine {

class DataDir {
 public:
  // The directory, created (with its parents) when missing. When it cannot be
  // created, the error is logged (once, until it can be created or another
  // directory is used) and the path is returned anyway, so that the write that
  // follows fails and reports itself.
  static std::filesystem::path path();

  // The directory path() would use, without creating it.
  static std::filesystem::path resolve();

  // Replaces the directory for the whole process (tests); nullopt restores the
  // per-user default. Returns the previous override.
  static std::optional<std::filesystem::path> setOverride(std::optional<std::filesystem::path> dir);
};

// A fresh, empty temporary directory installed as the data directory while this
// object lives; it is removed with everything in it afterwards and the previous
// override comes back.
class TemporaryDataDir {
 public:
  TemporaryDataDir();
  ~TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::optional<std::filesystem::path> previous_;
};

}  // namespace engine
