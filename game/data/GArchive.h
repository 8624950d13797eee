#pragma once
// The record store: whole records to and from record files in the per-user
// data directory ("<data dir>/<name>.dat", one record each), and the two
// records it owns in memory, the settings (`config`, file "saved") and the pack
// progress (`bagdata`, file "bagdatas"). The stamina and advert managers store
// their own records through save and read; each level's puzzle record has a
// file named after the level.
//
// Writing is atomic: a record goes to "<name>.dat.tmp" in the same directory,
// is flushed to disk and then renamed over the old file, so a crash mid-write
// leaves either the old record or the new one, never a torn file. A failed
// write is logged and leaves the old file as it was.
//
// Reading: no file, or an empty one, is "no record" (nullopt). A file that
// cannot be read, does not hold a valid record of the expected class, or needs
// more memory than there is, is reported in one log line naming the file and
// the fault, renamed aside and then treated as missing. Damaged copies are
// numbered in the order they were found: "<name>.dat.bad.1", "<name>.dat.bad.2"
// and so on, the next number one above the highest kept; at most
// maxDamagedCopies are kept per record, and setting aside one more deletes the
// oldest (lowest-numbered) copy.
//
// A crash between writing a temporary file and renaming it leaves a stale
// "<name>.dat.tmp" behind; removeStaleTemporaries, called once at start-up
// before the first read, deletes them.
//
// Main thread only; every call completes before it returns. Nothing is cached.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/GArchiveBag.h"
#include "game/data/GArchiveConfig.h"
#include "game/data/NrbfReader.h"
#include "game/data/NrbfWriter.h"
#include "game/data/SArchiveRecordTraits.h"

namespace hotfix {

class GArchive {
 public:
  static inline GArchiveConfig config;
  static inline GArchiveBag bagdata;
  // Nothing ever adds to it, so every level record is read from its file.
  static inline std::map<std::string, std::shared_ptr<smap::SArchiveMapData>> mapdatas;

  // ---- whole records by file name ----

  template <RecordClass R>
  static void save(const R& data, const std::string& filename) {
    writeFile(filename, NrbfWriter::write(data));
  }

  template <RecordClass R>
  static std::optional<R> read(const std::string& filename) {
    std::optional<std::vector<std::uint8_t>> bytes = readFile(filename);
    if (!bytes || bytes->empty()) return std::nullopt;
    NrbfResult<R> result = NrbfReader::read<R>(*bytes);
    if (!result) {
      setAside(filename, result.error);
      return std::nullopt;
    }
    return std::move(result.record);
  }

  // "<data dir>/<filename>.dat".
  static std::filesystem::path pathOf(const std::string& filename);

  static constexpr std::size_t maxDamagedCopies = 10;
  // Deletes the "*.dat.tmp" files in the data directory (none is in use
  // between calls, as every write completes before it returns).
  static void removeStaleTemporaries();

  // ---- settings ----

  static void saveSetting();
  // Sets the colour, both volumes and the window flag, then saves "saved".
  static void saveSetting(float s1, float s2, bool window, const std::string& color);
  // Replaces `config` with the stored record when there is one.
  static void readSetting();
  // True when the level is among the completed ones (exact, case-sensitive).
  static bool isComplete(const std::string& levelname);

  // ---- level records ----

  // Writes the level's record; the first time the level is finished, also
  // records it as completed (lvidlist, lastlevel) and saves "saved" after it.
  static void SaveMapData(const smap::SArchiveMapData& data, const std::string& levelname);
  // The level's record, or null when the level has no (readable) file.
  static std::shared_ptr<smap::SArchiveMapData> getArchiveMapData(const std::string& levelname);

  // ---- pack progress ----

  // Replaces `bagdata` with the stored record when there is one. An entry's
  // opencount is clamped to 0 .. the size of its idlist (it always equals the
  // size in records the game writes).
  static void readBag();
  // A copy of the pack's entry; a missing entry is created first (buy 2,
  // maxcount = bagcount, nothing completed) and reaches the file with the next
  // write of "bagdatas".
  static BagConfigData getBagConfigData(std::int32_t bagid, std::int32_t bagcount);
  // Records a completed level in the pack's entry and saves "bagdatas";
  // a level already recorded changes and writes nothing.
  static void setBagConfigData(std::int32_t bagid, std::int32_t bagcount, std::int32_t levelid);
  static void saveBagConfigData();

 private:
  static BagConfigData& findOrAddBag(std::int32_t bagid, std::int32_t bagcount);
  static void writeFile(const std::string& filename, const std::vector<std::uint8_t>& bytes);
  // The file's bytes; nullopt when there is no file or it cannot be read (then set aside).
  static std::optional<std::vector<std::uint8_t>> readFile(const std::string& filename);
  static void setAside(const std::string& filename, const std::string& problem);
};

}  // namespace hotfix
