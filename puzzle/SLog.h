#pragma once
// Where the puzzle engine's log lines go. The game points the sink at its engine's debug
// log; without a sink, lines go to standard error as "[info] <line>". Lines are UTF-8.
#include <functional>
#include <string>
#include <string_view>

namespace smap {

class SLog {
 public:
  using Sink = std::function<void(const std::string& line)>;
  // Installs the sink (an empty function: back to standard error); returns the previous one.
  static Sink setSink(Sink sink);
  static void write(std::string_view line);
};

}  // namespace smap
