// The settable sink of SLog.
#include "puzzle/SLog.h"

#include <cstdio>
#include <utility>

namespace smap {
namespace {
// Passes log lines to one process-wide replaceable function, kept in a local static so that it
// exists before its first use.
SLog::Sink& sink() {
  static SLog::Sink s;
  return s;
}
}  // namespace

SLog::Sink SLog::setSink(Sink s) { return std::exchange(sink(), std::move(s)); }

void SLog::write(std::string_view line) {
  if (sink()) {
    sink()(std::string(line));
    return;
  }
  // The explicit length is needed because a string_view may lack a terminator.
  std::fprintf(stderr, "[info] %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace smap
