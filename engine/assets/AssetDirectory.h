#pragma once
// Where the asset package (assets/) and the built-in resources (resources/) are on disk.
// Each is found, in this order:
//   1. an override set with setPackageDir / setResourceDir (tests, tools);
//   2. beside the executable: <exe dir>/assets, or <exe dir>/../assets, up to four levels up
//      (a build tree inside the source tree finds the source's folders); a package folder
//      must hold texts/, a resources folder materials/, to count;
//   3. the compile-time default TILEPAINT_DEFAULT_ASSET_DIR / TILEPAINT_DEFAULT_RESOURCE_DIR.
// A folder counts only when it exists. The answer is worked out on each call (cheap).
#include <filesystem>

namespace engine {

class AssetDirectory {
 public:
  static std::filesystem::path packageDir();
  static std::filesystem::path resourceDir();
  // An empty path removes the override.
  static void setPackageDir(std::filesystem::path dir);
  static void setResourceDir(std::filesystem::path dir);
};

}  // namespace engine
