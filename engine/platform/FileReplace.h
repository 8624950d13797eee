#pragma once
// Replacing a file's whole content safely: the new content goes to a temporary file beside it,
// is flushed to disk and then renamed over the old file (and the folder flushed), so a failed
// or interrupted write leaves the old file as it was (and no temporary file behind). The folder
// must exist.
//
// `write` uses the fixed temporary name "<path>.tmp", which the game's record store looks for
// to clear what a killed write left; its folder is the player's own. `writeThrough` is for
// files in folders that others may write to as well (the authoring tools' layouts and section
// files): its temporary file gets a fresh name ("<name>.<random>.tmp") and is created only where
// nothing stands, so a link planted beside the file is never followed; a link at `path` is
// written through (its target gets the content, the link stays); and the new file keeps the
// old one's permission bits.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FileReplace {
 public:
  // True when `path` now holds exactly `content`; otherwise false with the reason in *error.
  static bool write(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
  // The same, with the temporary file, links and permissions as told above.
  static bool writeThrough(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);
};

}  // namespace engine
