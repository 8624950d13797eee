#pragma once
// A throw-away asset folder for provider tests: writes templates, pictures, sheets and texts
// into a temporary directory laid out like the asset package, and removes it afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Png.h"

namespace fwtest {

class PackageFolder {
 public:
  PackageFolder() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("tilepaint-package-" + std::to_string(seed()));
    for (const char* kind : {"templates", "sprites", "sheets", "clips", "texts"})
      std::filesystem::create_directories(root_ / kind);
  }
  ~PackageFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  PackageFolder(const PackageFolder&) = delete;
  PackageFolder& operator=(const PackageFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

  void write(const std::string& relative, const std::string& content) const {
    std::ofstream(root_ / relative, std::ios::binary) << content;
  }
  void picture(const std::string& relative, int w, int h) const {
    engine::Png::save(engine::Bitmap(w, h, {255, 255, 255, 255}), (root_ / relative).string());
  }
  void remove(const std::string& relative) const { std::filesystem::remove(root_ / relative); }

 private:
  std::filesystem::path root_;
};

}  // namespace fwtest
