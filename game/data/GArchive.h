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
// write is logged, leaves the old file as it was and is reported to the
// caller; the operations that add to a record take the addition back from the
// record in memory too, so that memory keeps to what the file holds. A data
// folder that cannot be written at all is said once in the log, not at every
// write, until a write succeeds again.
//
// Reading: no file is "no record" (nullopt). A file that is empty, a link to
// nothing, larger than maxRecordFileSize, cannot be read, does not hold a valid
// record of the expected class, or needs more memory than there is, is reported
// in one log line naming the file and the fault, renamed aside and then
// treated as missing. Damaged copies are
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
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

  // False when the file could not be written (logged; the old file stays).
  template <RecordClass R>
  static bool save(const R& data, const std::string& filename) {
    return writeFile(filename, NrbfWriter::write(data));
  }

  template <RecordClass R>
  static std::optional<R> read(const std::string& filename) {
    std::optional<std::vector<std::uint8_t>> bytes = readFile(filename);
    if (!bytes) return std::nullopt;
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
  // The largest file read as a record: far above the largest real one (the
  // record of a level of the biggest picture is about 36 KB). A larger file is
  // refused from its size alone, before anything of it is read.
  static constexpr std::uintmax_t maxRecordFileSize = 1024 * 1024;

  // How a record file's whole content is put in place; empty means
  // engine::FileReplace::write. Tests put a failing or stopping writer here.
  using FileWriter = std::function<bool(const std::filesystem::path&, std::string_view content, std::string* error)>;
  static inline FileWriter fileWriter;

  // Deletes the "*.dat.tmp" files in the data directory (none is in use
  // between calls, as every write completes before it returns).
  static void removeStaleTemporaries();

  // ---- settings ----

  static bool saveSetting();
  // Sets the colour, both volumes and the window flag, then saves "saved".
  static void saveSetting(float s1, float s2, bool window, const std::string& color);
  // Appends the levels the completed list lacks, the last of them becoming
  // the showcase (lastlevel), and saves "saved"; writes nothing when it lacks
  // none. False when the write failed: the settings are then as before.
  static bool addCompleted(const std::vector<std::string>& levelnames);
  // Replaces `config` with the stored record when there is one.
  static void readSetting();
  // True when the level is among the completed ones (exact, case-sensitive).
  static bool isComplete(const std::string& levelname);

  // ---- level records ----

  // Writes the level's record; the first time the level is finished, also
  // records it as completed (addCompleted), only once the level's own file is
  // written. False when a write failed.
  static bool SaveMapData(const smap::SArchiveMapData& data, const std::string& levelname);
  // The level's record, or null when the level has no (readable) file. Counts
  // that disagree with the regions (finishcount not the tiles of the completed
  // regions, allcount not the tiles of the map) are recomputed, said in one
  // log line and written back.
  static std::shared_ptr<smap::SArchiveMapData> getArchiveMapData(const std::string& levelname);
  // True when every region of the record's map is among its completed ones.
  static bool holdsEveryRegion(const smap::SArchiveMapData& data);

  // ---- pack progress ----

  // Replaces `bagdata` with the stored record when there is one. An entry's
  // opencount is clamped to 0 .. the size of its idlist (it always equals the
  // size in records the game writes).
  static void readBag();
  // The pack's entry itself, as the board's progress updates it; a missing entry
  // is created first (buy 2, maxcount = bagcount, nothing completed) and reaches
  // the file with the next write of "bagdatas". The reference stays valid until
  // another entry is created or the record is read again.
  static BagConfigData& getBagConfigData(std::int32_t bagid, std::int32_t bagcount);
  // Records a completed level in the pack's entry and saves "bagdatas";
  // a level already recorded changes and writes nothing.
  static bool setBagConfigData(std::int32_t bagid, std::int32_t bagcount, std::int32_t levelid);
  struct PackLevel {
    std::int32_t bagid = 0;
    std::int32_t bagcount = 0;
    std::int32_t levelid = 0;
  };
  // setBagConfigData for several levels with one write. False when the write
  // failed: the entries' lists and counts are then as before.
  static bool addPackLevels(const std::vector<PackLevel>& levels);
  // True when the pack's entry, if there is one, lists the level.
  static bool packLists(std::int32_t bagid, std::int32_t levelid);
  static bool saveBagConfigData();

 private:
  static BagConfigData& findOrAddBag(std::int32_t bagid, std::int32_t bagcount);
  static bool writeFile(const std::string& filename, const std::vector<std::uint8_t>& bytes);
  static inline bool folderUnwritable_ = false;  // said in the log, not yet written again
  // The file's bytes; nullopt when there is no file or it cannot be read (then set aside).
  static std::optional<std::vector<std::uint8_t>> readFile(const std::string& filename);
  static void setAside(const std::string& filename, const std::string& problem);
};

}  // namespace hotfix
