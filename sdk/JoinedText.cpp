/*
 * Cuts text at a separator and glues it back, so that join(split(text)) returns the text
 * unchanged.
 */
#include "sdk/JoinedText.h"

namespace sdk {

std::vector<std::string> JoinedText::split(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, end - start));
    // For "a_" this equals the text's size, where substr still yields an empty last part.
    start = end + 1;
  }
}

std::string JoinedText::join(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

}  // namespace sdk
