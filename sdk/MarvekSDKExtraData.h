#pragma once
// Key/value pairs for the publisher SDK's behaviour upload, joined as key1_value1_key2_value2.
// Pairs keep the order in which their keys were first added; a repeated key replaces the value in
// place. Keys are compared exactly.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sdk {

class MarvekSDKExtraData {
 public:
  void addKV(std::string_view key, std::string_view value);
  // "" for no pairs.
  std::string ToJoinedString() const;

 private:
  // A handful of pairs at most: a vector keeps insertion order without a second index.
  std::vector<std::pair<std::string, std::string>> keyValuePairs;
};

}  // namespace sdk
