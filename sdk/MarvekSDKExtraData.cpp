/*
 * Collects pairs, finding a repeated key by linear search, and flattens them, key before value,
 * into one separated text.
 */
#include "sdk/MarvekSDKExtraData.h"

#include "sdk/JoinedText.h"

namespace sdk {

void MarvekSDKExtraData::addKV(std::string_view key, std::string_view value) {
  // Bound by reference, so the assignment below reaches the stored pair.
  for (auto& [existingKey, existingValue] : keyValuePairs) {
    if (existingKey == key) {
      existingValue = std::string(value);
      return;
    }
  }
  keyValuePairs.emplace_back(std::string(key), std::string(value));
}

std::string MarvekSDKExtraData::ToJoinedString() const {
  std::vector<std::string> parts;
  parts.reserve(keyValuePairs.size() * 2);
  for (const auto& [key, value] : keyValuePairs) {
    parts.push_back(key);
    parts.push_back(value);
  }
  return JoinedText::join(parts);
}

}  // namespace sdk
