#pragma once
// How the section tool replaces the files it writes (a layout, a section file): through
// FileReplace::writeThrough, so a planted link is never followed, a linked file is written at
// its target and the file keeps its permissions; a failed write leaves the old file as it was.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hotfix {

class ToolFiles {
 public:
  // nullopt when `path` now holds `text`; otherwise the message "<what> not written: <why>",
  // with "(the old one is kept)" after <what> when there was an old file.
  static std::optional<std::string> replace(const std::filesystem::path& path, std::string_view text,
                                            const std::string& what);
};

}  // namespace hotfix
