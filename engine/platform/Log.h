#pragma once
// The engine's debug log: one line per message, at information or error level.
// Lines go to standard error ("[info] ..." / "[error] ..."); a test can capture
// them with LogCapture instead. Messages are UTF-8 and are written as they stand.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void info(std::string_view text);
  static void error(std::string_view text);
  static void write(LogLevel level, std::string_view text);

  // A sink replaces the standard-error output while installed (nullptr restores it).
  using Sink = std::function<void(const LogLine&)>;
  static void setSink(Sink sink);
};

// Collects every log line while it lives; the previous sink comes back afterwards.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  // True when some line contains `fragment`.
  bool contains(std::string_view fragment) const;
  // The texts only, in order.
  std::vector<std::string> texts() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::Sink previous_;
};

}  // namespace engine
