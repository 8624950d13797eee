#include "engine/platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace engine {

namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // write may take only part of a request: if 4096 of 10000 bytes go out, the next pass sends
    // the other 5904 from offset 4096.
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a completed rename survive a power cut; a failure here loses nothing that the rename
// has not already placed, so it is not reported.
void syncDirectory(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool fail(const fs::path& where, std::string* error) {
  if (error) *error = where.string() + ": " + std::strerror(errno);
  return false;
}

// Writes `content` into the open temporary file `fd`, flushes and closes it and renames it
// over `target`; on any failure the temporary file is removed and `target` is left as it was.
bool finish(int fd, const fs::path& temporary, const fs::path& target, std::string_view content, std::string* error) {
  bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  int savedErrno = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail(target, error);
  }
  syncDirectory(target.parent_path());
  return true;
}

// The file a chain of links at `path` ends at (`path` itself when it is no link). A link to
// nothing gives the path it names, where the file will be made.
bool followLinks(fs::path path, fs::path& target) {
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) {
      target = path;
      return true;
    }
    fs::path next = fs::read_symlink(path, ec);
    if (ec) {
      errno = ec.value();
      return false;
    }
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  errno = ELOOP;
  return false;
}

std::string randomName() {
  static std::mt19937_64 generator{std::random_device{}()};
  static const char* kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name;
  for (int i = 0; i < 8; ++i) name += kLetters[generator() % 36];
  return name;
}

}  // namespace

bool FileReplace::write(const fs::path& path, std::string_view content, std::string* error) {
  fs::path temporary = path;
  temporary += ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(temporary, error);
  return finish(fd, temporary, path, content, error);
}

bool FileReplace::writeThrough(const fs::path& path, std::string_view content, std::string* error) {
  fs::path target;
  if (!followLinks(path, target)) return fail(path, error);
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) {
    errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    return fail(target, error);
  }
  fs::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = target;
    temporary += "." + randomName() + ".tmp";
    // O_EXCL: made here and now, never through anything that stands at the name already.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail(temporary, error);
  if (existed && ::fchmod(fd, old.st_mode & 0777) != 0) {
    const int savedErrno = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail(target, error);
  }
  return finish(fd, temporary, target, content, error);
}

}  // namespace engine
