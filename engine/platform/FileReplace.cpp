/*
 * Writes the content to a sibling temporary, flushes and closes it, and only then renames it over
 * the target, so the name passes from old to new content in one step. An error after the temporary
 * is opened removes it again and is reported as the errno text. The directory is flushed last,
 * once the rename has succeeded.
 */
#include "engine/platform/FileReplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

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
void syncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool FileReplace::write(const std::filesystem::path& path, std::string_view content, std::string* error) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  auto fail = [&](const std::filesystem::path& where) {
    if (error) *error = where.string() + ": " + std::strerror(errno);
    return false;
  };
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(temporary);
  bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  // Later calls may overwrite errno, so the first failure's code is kept here and put back before
  // the message is built.
  int savedErrno = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail(path);
  }
  syncDirectory(path.parent_path());
  return true;
}

}  // namespace engine
