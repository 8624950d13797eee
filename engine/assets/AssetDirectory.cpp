#include "engine/assets/AssetDirectory.h"

#include <system_error>

namespace engine {
namespace fs = std::filesystem;
namespace {

fs::path& packageOverride() {
  static fs::path p;
  return p;
}
fs::path& resourceOverride() {
  static fs::path p;
  return p;
}

bool isDir(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

// `marker` is a subfolder the real folder has, so that a build tree's own "assets" folder
// (the binary folder of tests/assets, say) is not taken for the package.
fs::path besideExecutable(const char* folder, const char* marker) {
  std::error_code ec;
  fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path();
  if (ec) return {};
  for (int up = 0; up <= 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
    if (isDir(dir / folder / marker)) return dir / folder;
    if (dir == dir.root_path()) break;
  }
  return {};
}

fs::path find(const fs::path& override, const char* folder, const char* marker, const char* compiled) {
  if (isDir(override)) return override;
  if (fs::path near = besideExecutable(folder, marker); !near.empty()) return near;
  return compiled;
}

}  // namespace

fs::path AssetDirectory::packageDir() { return find(packageOverride(), "assets", "texts", TILEPAINT_DEFAULT_ASSET_DIR); }
fs::path AssetDirectory::resourceDir() {
  return find(resourceOverride(), "resources", "materials", TILEPAINT_DEFAULT_RESOURCE_DIR);
}
void AssetDirectory::setPackageDir(fs::path dir) { packageOverride() = std::move(dir); }
void AssetDirectory::setResourceDir(fs::path dir) { resourceOverride() = std::move(dir); }

}  // namespace engine
