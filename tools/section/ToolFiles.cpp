/*
 * Turns the outcome of a file replacement into nothing or one message.
 */
#include "tools/section/ToolFiles.h"

#include "engine/platform/FileReplace.h"

namespace hotfix {

std::optional<std::string> ToolFiles::replace(const std::filesystem::path& path, std::string_view text,
                                              const std::string& what) {
  std::string problem;
  if (engine::FileReplace::writeThrough(path, text, &problem)) return std::nullopt;
  std::error_code ignored;
  // With an error code the query does not throw; a failed query gives false and drops the note.
  const bool kept = std::filesystem::is_regular_file(path, ignored);
  return what + " not written" + (kept ? " (the old one is kept)" : "") + ": " + problem;
}

}  // namespace hotfix
