/*
 * Moves record bytes between memory and disk and keeps the settings and pack progress in step with
 * their files. save encodes a record for writeFile; read passes the bytes from readFile to the
 * decoder, and a fault in either ends in setAside, which tries to rename the file out of the way.
 * config and bagdata are shared static records that are written whole, so readSetting and readBag
 * have to run before the first save of each, or the stored progress is replaced by what is in
 * memory.
 */
#include "game/data/GArchive.h"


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
  // A directory that cannot be opened yields the end iterator, and so an empty list.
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
    // The whole rest of the name must be a number without a leading zero, because setAside
    // rebuilds names from the numbers: "saved.dat.bad.12" counts as 12, while "saved.dat.bad.07"
    // and "saved.dat.bad.2x" are ignored.
    if (failure == std::errc() && end == digits.data() + digits.size() && !digits.empty() && digits[0] != '0') {
      numbers.push_back(number);
    }
  }
  // Sorted as numbers, so 10 comes after 9; setAside takes the last as the highest and the first
  // as the oldest.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

std::filesystem::path GArchive::pathOf(const std::string& filename) {
  return engine::DataDir::path() / (filename + ".dat");
}

void GArchive::writeFile(const std::string& filename, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path path = pathOf(filename);
  std::string problem;
  std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // A failure is only logged; callers get no result and carry on with the record in memory.
  if (!engine::FileReplace::write(path, content, &problem)) {
    engine::Log::error("record file " + path.string() + " not written (the old one is kept): " + problem);
  }
}

std::optional<std::vector<std::uint8_t>> GArchive::readFile(const std::string& filename) {
  std::filesystem::path path = pathOf(filename);
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  // A file that does not exist is the normal case for a new record, so it is neither logged nor
  // set aside.
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) {
    setAside(filename, "not a regular file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  try {
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::bad_alloc&) {
    setAside(filename, "there is not enough memory to read it");
    return std::nullopt;
  }
  // A stream that could not be opened is in a failed state without having reached the end, which
  // tells it apart from an empty file.
  if (!in && !in.eof()) {
    setAside(filename, "cannot be read: " + systemError());
    return std::nullopt;
  }
  return bytes;
}

void GArchive::setAside(const std::string& filename, const std::string& problem) {
  std::filesystem::path path = pathOf(filename);
  std::filesystem::path dir = path.parent_path();
  std::string prefix = path.filename().string() + ".bad.";
  std::vector<std::uint64_t> kept = damagedCopyNumbers(dir, prefix);
  // Counting on from the highest number, not the number of copies, keeps names in order of age
  // even with gaps: with 3 and 7 kept, the next is 8.
  std::filesystem::path aside = dir / (prefix + std::to_string(kept.empty() ? 1 : kept.back() + 1));
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  std::string outcome;
  if (error) {
    outcome = "it could not be moved aside (" + error.message() + ")";
  } else {
    outcome = "moved aside to " + aside.filename().string();
    // The copy just made counts too: with 1 to 10 kept, the new one is 11, there are 11 copies,
    // and the one in excess is kept[0], number 1. Nothing is deleted when the rename failed, as no
    // copy was added.
    std::size_t copies = kept.size() + 1;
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

void GArchive::removeStaleTemporaries() {
  std::filesystem::path dir = engine::DataDir::path();
  // The names are collected before any file is deleted, so the deletions do not disturb a running
  // directory listing.
  for (const std::string& name : entryNames(dir)) {
    if (!name.ends_with(".dat.tmp")) continue;
    std::error_code error;
    if (!std::filesystem::is_regular_file(dir / name, error)) continue;
    if (std::filesystem::remove(dir / name, error)) {
      engine::Log::info("removed " + (dir / name).string() + ", left by a record write that did not finish");
    }
  }
}

void GArchive::saveSetting() { save(config, "saved"); }

void GArchive::saveSetting(float s1, float s2, bool window, const std::string& color) {
  config.color = color;
  config.sound1 = s1;
  config.sound2 = s2;
  config.window = window;
  saveSetting();
}

void GArchive::readSetting() {
  // Without a stored record config keeps its present values, so the defaults stand on a first
  // start.
  if (std::optional<GArchiveConfig> stored = read<GArchiveConfig>("saved")) config = std::move(*stored);
}

bool GArchive::isComplete(const std::string& levelname) { return config.lvidlist.contains(levelname); }

void GArchive::SaveMapData(const smap::SArchiveMapData& data, const std::string& levelname) {
  // The level's own record is written first, so a crash before the settings are saved cannot leave
  // a level listed as completed ahead of its record.
  save(data, levelname);
  if (data.finishcount < data.allcount) return;
  // Saving a finished level again stops here, so lastlevel is the level most recently completed
  // for the first time, not the one last saved.
  if (config.lvidlist.contains(levelname)) return;
  config.lvidlist.add(levelname);
  config.lastlevel = levelname;
  saveSetting();
}

std::shared_ptr<smap::SArchiveMapData> GArchive::getArchiveMapData(const std::string& levelname) {
  auto cached = mapdatas.find(levelname);
  if (cached != mapdatas.end()) return cached->second;
  std::optional<smap::SArchiveMapData> stored = read<smap::SArchiveMapData>(levelname);
  if (!stored) return nullptr;
  // Each read from the file makes a separate object; changes to it reach the disk only through
  // SaveMapData.
  return std::make_shared<smap::SArchiveMapData>(std::move(*stored));
}

void GArchive::readBag() {
  std::optional<GArchiveBag> stored = read<GArchiveBag>("bagdatas");
  if (!stored) return;
  bagdata = std::move(*stored);
  for (BagConfigData& entry : bagdata.baglist) {
    // Keeps the count within the list it describes: with three levels in idlist, a stored 5
    // becomes 3 and a stored -1 becomes 0.
    entry.opencount = std::clamp<std::int32_t>(entry.opencount, 0, static_cast<std::int32_t>(entry.idlist.size()));
  }
}

// bagcount matters only when the entry is created; an existing entry keeps its maxcount even if
// the pack's level count has changed.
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
  // Returns the element in the list, not the local entry, so that changes made by setBagConfigData
  // are part of what is saved.
  return bagdata.baglist[bagdata.baglist.size() - 1];
}

BagConfigData& GArchive::getBagConfigData(std::int32_t bagid, std::int32_t bagcount) {
  return findOrAddBag(bagid, bagcount);
}

void GArchive::setBagConfigData(std::int32_t bagid, std::int32_t bagcount, std::int32_t levelid) {
  BagConfigData& entry = findOrAddBag(bagid, bagcount);
  // Leaving before the count is raised keeps opencount in step with idlist: with levels 1 and 2
  // recorded, 2 again changes nothing, while 5 makes the count 3.
  if (entry.idlist.contains(levelid)) return;
  entry.opencount = saturatingAdd(entry.opencount, 1);
  entry.idlist.add(levelid);
  saveBagConfigData();
}

void GArchive::saveBagConfigData() { save(bagdata, "bagdatas"); }

}  // namespace hotfix
