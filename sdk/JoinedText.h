#pragma once
// The publisher SDK's text format: parts joined with "_". Splitting keeps every part, empty ones
// included ("a__b" has three parts, "" has one), and nothing is escaped in either direction, so a
// part that itself holds "_" reads back as several parts. Comparisons elsewhere are exact.
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class JoinedText {
 public:
  static constexpr char separator = '_';

  static std::vector<std::string> split(std::string_view text);
  static std::string join(const std::vector<std::string>& parts);
};

}  // namespace sdk
