/*
 * Moves the records between memory and the data folder. Bytes go out through writeFile, which
 * reports a failure without touching the records in memory, and come in through readFile, which
 * hands a damaged file to setAside and reports no record. Additions to the completed list and the
 * pack entries are made in config and bagdata first, then saved, and taken back if the write
 * fails, so a later call finds the level still missing and tries again. Level records have their
 * tile counts checked against their regions as they are read.
 */
#include "game/data/GArchive.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/FileReplace.h"
#include "engine/platform/Log.h"
#include "game/data/Saturating.h"

namespace hotfix {
namespace {

std::string systemError() { return std::strerror(errno); }

// The names of the entries of `dir`; an error ends the listing early.
std::vector<std::string> entryNames(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code overloads keep a missing or unreadable folder from throwing; the list is then
  // empty or holds what was read so far.
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

// The numbers of the damaged copies "<prefix><number>" in `dir`, lowest first.
std::vector<std::uint64_t> damagedCopyNumbers(const std::filesystem::path& dir, const std::string& prefix) {
  std::vector<std::uint64_t> numbers;
  for (const std::string& name : entryNames(dir)) {
    if (!name.starts_with(prefix)) continue;
    std::string_view digits = std::string_view(name).substr(prefix.size());
    std::uint64_t number = 0;
    auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest of the name must be a number without a leading zero, so that
    // to_string(number) gives back the exact file name: "saved.dat.bad.3" counts as 3, while
    // endings "03" and "3x" are passed over.
    if (failure == std::errc() && end == digits.data() + digits.size() && !digits.empty() && digits[0] != '0') {
      numbers.push_back(number);
    }
  }
  // Numeric order matters, as setAside takes the last as the newest and deletes from the front;
  // sorted as text, 10 would come before 9.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// A folder in which no file can be made: missing, not a folder, or closed to writing.
bool folderClosed(const std::filesystem::path& dir) {
  std::error_code error;
  return !std::filesystem::is_directory(dir, error) || ::access(dir.c_str(), W_OK) != 0;
}

// Up to `limit` + 1 bytes of the stream, so that a file that grew past the limit shows it.
std::vector<std::uint8_t> readUpTo(std::ifstream& in, std::uintmax_t limit) {
  std::vector<std::uint8_t> bytes;
  char chunk[64 * 1024];
  // Chunks are appended whole, so the result can pass the limit by up to one chunk; the caller
  // needs to know only that it was passed.
  while (in && bytes.size() <= limit) {
    in.read(chunk, sizeof chunk);
    // The last, short read puts the stream in a failed state but gcount still tells how many bytes
    // arrived, so they are appended before the loop tests the stream again.
    bytes.insert(bytes.end(), chunk, chunk + in.gcount());
  }
  return bytes;
}

// Tiles of the map's regions: all of them, and those of the regions listed as completed.
struct TileCounts {
  int all = 0;
  int finished = 0;
};

// Requires data.am to be set. Going through the groups rather than cglist means a repeated or
// unknown id there adds nothing: groups 1, 2 and 3 with 4, 6 and 5 tiles and a cglist of 1, 3, 3
// give 9 of 15.
TileCounts tileCounts(const smap::SArchiveMapData& data) {
  TileCounts counts;
  const std::vector<int>& done = data.cglist;
  for (const smap::SArchiveMapGroup& group : data.am->groups) {
    const int tiles = static_cast<int>(group.tiles.size());
    counts.all = saturatingAdd(counts.all, tiles);
    if (std::find(done.begin(), done.end(), group.id) != done.end()) counts.finished = saturatingAdd(counts.finished, tiles);
  }
  return counts;
}

}  // namespace

std::filesystem::path GArchive::pathOf(const std::string& filename) {
  return engine::DataDir::path() / (filename + ".dat");
}

bool GArchive::writeFile(const std::string& filename, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path path = pathOf(filename);
  std::string problem;
  std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const bool written = fileWriter ? fileWriter(path, content, &problem) : engine::FileReplace::write(path, content, &problem);
  if (written) {
    // A success re-arms the message below, so that a folder that closes again later is reported
    // again.
    folderUnwritable_ = false;
    return true;
  }
  // A closed folder would fail each save alike, so it is logged once until a write succeeds; other
  // failures are logged each time.
  if (folderClosed(path.parent_path())) {
    if (!folderUnwritable_) {
      engine::Log::error("the data folder " + path.parent_path().string() + " cannot be written (" + problem +
                         "); progress is not saved until it can be");
    }
    folderUnwritable_ = true;
    return false;
  }
  engine::Log::error("record file " + path.string() + " not written (the old one is kept): " + problem);
  return false;
}

std::optional<std::vector<std::uint8_t>> GArchive::readFile(const std::string& filename) {
  std::filesystem::path path = pathOf(filename);
  std::error_code error;
  // symlink_status does not follow a link, so a link whose target is gone still counts as present
  // here and is caught by the following status call; a plain absence returns without a log line.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    setAside(filename, "a link to nothing");
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    setAside(filename, "not a regular file");
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    setAside(filename, "its size cannot be read: " + error.message());
    return std::nullopt;
  }
  if (size == 0) {
    setAside(filename, "empty");
    return std::nullopt;
  }
  const std::string tooLarge = "larger than any record (more than " + std::to_string(maxRecordFileSize) + " bytes)";
  if (size > maxRecordFileSize) {
    setAside(filename, tooLarge + ": " + std::to_string(size) + " bytes");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  try {
    if (in) bytes = readUpTo(in, maxRecordFileSize);
  } catch (const std::bad_alloc&) {
    setAside(filename, "there is not enough memory to read it");
    return std::nullopt;
  }
  // Reading to the end of the file also leaves the stream failed, so only a failure without eof is
  // an error. A file that could not be opened ends up here too, with bytes still empty.
  if (!in && !in.eof()) {
    setAside(filename, "cannot be read: " + systemError());
    return std::nullopt;
  }
  // The size was checked before the reading, and the file may have grown, or shrunk to nothing, in
  // between; hence this test and the next.
  if (bytes.size() > maxRecordFileSize) {
    setAside(filename, tooLarge);
    return std::nullopt;
  }
  if (bytes.empty()) {
    setAside(filename, "empty");
    return std::nullopt;
  }
  return bytes;
}

void GArchive::setAside(const std::string& filename, const std::string& problem) {
  std::filesystem::path path = pathOf(filename);
  std::filesystem::path dir = path.parent_path();
  std::string prefix = path.filename().string() + ".bad.";
  std::vector<std::uint64_t> kept = damagedCopyNumbers(dir, prefix);
  // Numbering goes on from the highest copy and does not fill gaps, so a higher number is a newer
  // copy: with 2 and 4 present the next is 5.
  std::filesystem::path aside = dir / (prefix + std::to_string(kept.empty() ? 1 : kept.back() + 1));
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  std::string outcome;
  if (error) {
    outcome = "it could not be moved aside (" + error.message() + ")";
  } else {
    outcome = "moved aside to " + aside.filename().string();
    std::size_t copies = kept.size() + 1;
    // The new copy is counted too. With a limit of 3 and copies 2, 3 and 4 kept, 5 makes four, the
    // excess is 1 and copy 2 goes. The comparison keeps the unsigned subtraction from wrapping,
    // and kept[i] stays in range as long as the limit is at least 1.
    std::size_t excess = copies > maxDamagedCopies ? copies - maxDamagedCopies : 0;
    for (std::size_t i = 0; i < excess; ++i) {
      std::string oldest = prefix + std::to_string(kept[i]);
      // remove returns false without an error when the file is already gone, which counts as
      // deleted.
      bool deleted = std::filesystem::remove(dir / oldest, error) || !error;
      outcome += deleted ? ", deleting the oldest copy " + oldest
                     : ", but the oldest copy " + oldest + " could not be deleted (" + error.message() + ")";
    }
  }
  engine::Log::error("record file " + path.string() + " is damaged, " + problem + "; " + outcome +
                     "; going on without it");
}

// The names are collected before anything is removed, so the deletions do not disturb a running
// directory listing. A file that cannot be removed is left without a message.
void GArchive::removeStaleTemporaries() {
  std::filesystem::path dir = engine::DataDir::path();
  for (const std::string& name : entryNames(dir)) {
    if (!name.ends_with(".dat.tmp")) continue;
    std::error_code error;
    if (!std::filesystem::is_regular_file(dir / name, error)) continue;
    if (std::filesystem::remove(dir / name, error)) {
      engine::Log::info("removed " + (dir / name).string() + ", left by a record write that did not finish");
    }
  }
}

bool GArchive::saveSetting() { return save(config, "saved"); }

void GArchive::saveSetting(float s1, float s2, bool window, const std::string& color) {
  config.color = color;
  config.sound1 = s1;
  config.sound2 = s2;
  config.window = window;
  saveSetting();
}

void GArchive::readSetting() {
  // With no readable record, config keeps the values it already has.
  if (std::optional<GArchiveConfig> stored = read<GArchiveConfig>("saved")) config = std::move(*stored);
}

bool GArchive::isComplete(const std::string& levelname) { return config.lvidlist.contains(levelname); }

// Names already listed, or repeated in the batch, are skipped, and lastlevel becomes the last name
// actually added. With "lv1_1" listed, adding "lv1_1" and "lv1_2" appends the second alone.
bool GArchive::addCompleted(const std::vector<std::string>& levelnames) {
  const GArchiveConfig before = config;
  bool added = false;
  for (const std::string& levelname : levelnames) {
    if (config.lvidlist.contains(levelname)) continue;
    config.lvidlist.add(levelname);
    config.lastlevel = levelname;
    added = true;
  }
  // Nothing new counts as success and costs no write.
  if (!added) return true;
  if (saveSetting()) return true;
  // Without this the list would name levels the file lacks, and the next attempt would skip them
  // as already recorded.
  config = before;
  return false;
}

bool GArchive::SaveMapData(const smap::SArchiveMapData& data, const std::string& levelname) {
  if (!save(data, levelname)) return false;
  // Completion is judged by the tile counts stored in the record, not by its regions as in
  // holdsEveryRegion.
  if (data.finishcount < data.allcount) return true;
  return addCompleted({levelname});
}

// An entry in mapdatas is returned as the shared object itself; otherwise the file is read, and
// null means there is no usable record.
std::shared_ptr<smap::SArchiveMapData> GArchive::getArchiveMapData(const std::string& levelname) {
  auto cached = mapdatas.find(levelname);
  if (cached != mapdatas.end()) return cached->second;
  std::optional<smap::SArchiveMapData> stored = read<smap::SArchiveMapData>(levelname);
  if (!stored) return nullptr;
  if (stored->am) {
    const TileCounts counts = tileCounts(*stored);
    // The regions decide over the stored counts: a record saying 12 of 15 whose completed regions
    // hold 9 tiles becomes 9 of 15. The caller gets the corrected counts even if writing them back
    // fails.
    if (counts.finished != stored->finishcount || counts.all != stored->allcount) {
      engine::Log::error("record file " + pathOf(levelname).string() + " counts " + std::to_string(stored->finishcount) +
                         " of " + std::to_string(stored->allcount) + " tiles finished, but its regions hold " +
                         std::to_string(counts.finished) + " of " + std::to_string(counts.all) +
                         "; the counts are recomputed");
      stored->finishcount = counts.finished;
      stored->allcount = counts.all;
      save(*stored, levelname);
    }
  }
  return std::make_shared<smap::SArchiveMapData>(std::move(*stored));
}

bool GArchive::holdsEveryRegion(const smap::SArchiveMapData& data) {
  // A record without a map is never complete; the order of cglist and repeats in it make no
  // difference.
  if (!data.am) return false;
  const std::vector<int>& done = data.cglist;
  return std::all_of(data.am->groups.begin(), data.am->groups.end(), [&](const smap::SArchiveMapGroup& group) {
    return std::find(done.begin(), done.end(), group.id) != done.end();
  });
}

void GArchive::readBag() {
  std::optional<GArchiveBag> stored = read<GArchiveBag>("bagdatas");
  if (!stored) return;
  bagdata = std::move(*stored);
  for (BagConfigData& entry : bagdata.baglist) {
    // Keeps the count within the list it describes: 9 with five ids becomes 5, and -1 becomes 0.
    entry.opencount = std::clamp<std::int32_t>(entry.opencount, 0, static_cast<std::int32_t>(entry.idlist.size()));
  }
}

// bagcount matters only when the entry is created; an existing one keeps its maxcount. A new entry
// is in memory only until bagdata is next saved.
BagConfigData& GArchive::findOrAddBag(std::int32_t bagid, std::int32_t bagcount) {
  for (BagConfigData& entry : bagdata.baglist) {
    if (entry.bagid == bagid) return entry;
  }
  BagConfigData entry;
  entry.bagid = bagid;
  entry.buy = 2;
  entry.maxcount = bagcount;
  entry.opencount = 0;
  bagdata.baglist.add(std::move(entry));
  // The local entry has been moved from, so the reference must be to the element in the list.
  return bagdata.baglist[bagdata.baglist.size() - 1];
}

BagConfigData& GArchive::getBagConfigData(std::int32_t bagid, std::int32_t bagcount) {
  return findOrAddBag(bagid, bagcount);
}

bool GArchive::setBagConfigData(std::int32_t bagid, std::int32_t bagcount, std::int32_t levelid) {
  return addPackLevels({{bagid, bagcount, levelid}});
}

bool GArchive::addPackLevels(const std::vector<PackLevel>& levels) {
  // What each touched entry held before, to take the additions back when the write fails. The
  // entries themselves stay where they are: the pack list keeps references to them.
  std::vector<std::pair<std::int32_t, BagConfigData>> before;
  for (const PackLevel& level : levels) {
    BagConfigData& entry = findOrAddBag(level.bagid, level.bagcount);
    if (entry.idlist.contains(level.levelid)) continue;
    // Copied before the first change to the entry and once per pack; a second copy, made after one
    // level was added, would hold a half-changed state.
    if (std::none_of(before.begin(), before.end(), [&](const auto& kept) { return kept.first == entry.bagid; }))
      before.emplace_back(entry.bagid, entry);
    entry.opencount = saturatingAdd(entry.opencount, 1);
    entry.idlist.add(level.levelid);
  }
  if (before.empty()) return true;
  if (saveBagConfigData()) return true;
  // Only the two fields changed above are put back. An entry created during this call stays, with
  // its list empty again.
  for (auto& [bagid, kept] : before) {
    BagConfigData& entry = findOrAddBag(bagid, kept.maxcount);
    entry.opencount = kept.opencount;
    entry.idlist = std::move(kept.idlist);
  }
  return false;
}

// Looks without adding, unlike findOrAddBag, so asking about an unknown pack creates no entry.
bool GArchive::packLists(std::int32_t bagid, std::int32_t levelid) {
  return std::any_of(bagdata.baglist.begin(), bagdata.baglist.end(), [&](const BagConfigData& entry) {
    return entry.bagid == bagid && entry.idlist.contains(levelid);
  });
}

bool GArchive::saveBagConfigData() { return save(bagdata, "bagdatas"); }

}  // namespace hotfix
