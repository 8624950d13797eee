/*
 * Hands each line to one process-wide sink, or prints it when the sink is empty. LogCapture saves
 * the current sink, installs a lambda that appends to its own list, and reinstates the saved one
 * when destroyed, so nested captures must end in reverse order.
 */
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {
namespace {

Log::Sink& currentSink() {
  static Log::Sink sink;
  return sink;
}

}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
  if (auto& sink = currentSink()) {
    sink(LogLine{level, std::string(text)});
    return;
  }
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", level == LogLevel::Info ? "info" : "error",
               static_cast<int>(text.size()), text.data());
}

void Log::setSink(Sink sink) { currentSink() = std::move(sink); }

LogCapture::LogCapture() : previous_(currentSink()) {
  Log::setSink([this](const LogLine& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() { Log::setSink(std::move(previous_)); }

bool LogCapture::contains(std::string_view fragment) const {
  for (const auto& line : lines_) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> LogCapture::texts() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const auto& line : lines_) out.push_back(line.text);
  return out;
}

}  // namespace engine
