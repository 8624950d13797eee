#pragma once
// BuiltinResources: the engine's built-in resources folder (resources/, found by
// AssetDirectory). It holds the materials, as small JSON files
//   resources/materials/<name>.json   {"shader": "UI/Grayscale", "floats": {"_Grayscale": 1},
//                                      "colors": {"_Color": [1, 1, 1, 1]}}
// loaded by path ("materials/Xianxingguang"), and the fallback provider's assets, laid out by
// kind like the asset package (templates/, sprites/, sheets/, clips/, texts/) and loaded by
// path through package().
//
// A material is loaded once and shared: every user of "materials/X" holds the same object. A
// shader name that no file names ("UI/Grayscale") gives a shared material of that shader.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/AssetPackage.h"

namespace engine {

class Material;

class BuiltinResources {
 public:
  explicit BuiltinResources(std::filesystem::path root = {});

  // "materials/<name>" (or just "<name>") from resources/materials/, else a known shader name;
  // null (logged) otherwise.
  std::shared_ptr<Material> loadMaterial(const std::string& path);
  // The resources folder as a package, for loads by path of the other kinds. Its templates
  // take their materials from here.
  AssetPackage& package() { return package_; }

  // The process-wide instance over AssetDirectory::resourceDir(), made on first use.
  static BuiltinResources& shared();

 private:
  std::filesystem::path root_;
  AssetPackage package_;
  std::map<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace engine
