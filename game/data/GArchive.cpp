#include "game/data/GArchive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/platform/DataDir.h"
#include "engine/platform/Log.h"

namespace hotfix {
namespace {

std::string systemError() { return std::strerror(errno); }

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a completed rename survive a power cut; failure here loses nothing that
// the rename has not already placed, so it is not reported.
void syncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path GArchive::pathOf(const std::string& filename) {
  return engine::DataDir::path() / (filename + ".dat");
}

void GArchive::writeFile(const std::string& filename, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path path = pathOf(filename);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    engine::Log::error("record file " + path.string() + " not written: " + temporary.string() + ": " + systemError());
    return;
  }
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  std::string problem = written ? std::string() : systemError();
  if (::close(fd) != 0 && written) {
    written = false;
    problem = systemError();
  }
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    problem = systemError();
  }
  if (!written) {
    ::unlink(temporary.c_str());
    engine::Log::error("record file " + path.string() + " not written (the old one is kept): " + problem);
    return;
  }
  syncDirectory(path.parent_path());
}

std::optional<std::vector<std::uint8_t>> GArchive::readFile(const std::string& filename) {
  std::filesystem::path path = pathOf(filename);
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status)) {
    setAside(filename, "not a regular file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    setAside(filename, "cannot be read: " + systemError());
    return std::nullopt;
  }
  return bytes;
}

void GArchive::setAside(const std::string& filename, const std::string& problem) {
  std::filesystem::path path = pathOf(filename);
  std::filesystem::path aside = path;
  aside += ".bad";
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  std::string outcome = error ? "it could not be moved aside (" + error.message() + ")"
                              : "moved aside to " + aside.filename().string();
  engine::Log::error("record file " + path.string() + " is damaged, " + problem + "; " + outcome +
                     "; going on without it");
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
  if (std::optional<GArchiveConfig> stored = read<GArchiveConfig>("saved")) config = std::move(*stored);
}

bool GArchive::isComplete(const std::string& levelname) { return config.lvidlist.contains(levelname); }

void GArchive::SaveMapData(const smap::SArchiveMapData& data, const std::string& levelname) {
  save(data, levelname);
  if (data.finishcount < data.allcount) return;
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
  return std::make_shared<smap::SArchiveMapData>(std::move(*stored));
}

void GArchive::readBag() {
  if (std::optional<GArchiveBag> stored = read<GArchiveBag>("bagdatas")) bagdata = std::move(*stored);
}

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
  return bagdata.baglist[bagdata.baglist.size() - 1];
}

BagConfigData& GArchive::getBagConfigData(std::int32_t bagid, std::int32_t bagcount) {
  return findOrAddBag(bagid, bagcount);
}

void GArchive::setBagConfigData(std::int32_t bagid, std::int32_t bagcount, std::int32_t levelid) {
  BagConfigData& entry = findOrAddBag(bagid, bagcount);
  if (entry.idlist.contains(levelid)) return;
  entry.opencount += 1;
  entry.idlist.add(levelid);
  saveBagConfigData();
}

void GArchive::saveBagConfigData() { save(bagdata, "bagdatas"); }

}  // namespace hotfix
