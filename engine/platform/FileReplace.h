#pragma once
// Replacing a file's whole content safely: the new content goes to "<path>.tmp" beside it, is
// flushed to disk and then renamed over the old file (and the folder flushed), so a failed or
// interrupted write leaves the old file as it was (and no temporary file behind). The folder
// must exist.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FileReplace {
 public:
  // True when `path` now holds exactly `content`; otherwise false with the reason in *error.
  static bool write(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
};

}  // namespace engine
