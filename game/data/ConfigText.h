#pragma once
// Reads a configuration text asset into its record: parses the JSON and calls
// the record's init. A text that is not JSON, or a key that is missing or
// malformed, is logged in one line naming the asset and the key; the reading
// stops there, and the record keeps what was read before the fault (a list
// element is appended only once it is read whole).
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/util/JsonText.h"
#include "game/data/ConfigError.h"

namespace hotfix {

class ConfigText {
 public:
  // True when the whole text was read.
  template <class VO>
  static bool read(std::string_view asset, std::string_view text, VO& record) {
    std::string syntax;
    std::optional<engine::JsonText> json = engine::JsonText::parse(text, &syntax);
    if (!json) {
      report(asset, "is not JSON (" + syntax + ")");
      return false;
    }
    try {
      record.init(*json);
    } catch (const ConfigError& error) {
      report(asset, error.what());
      return false;
    }
    return true;
  }

 private:
  static void report(std::string_view asset, const std::string& fault) {
    engine::Log::error("configuration text \"" + std::string(asset) + "\": " + fault + "; reading stops here");
  }
};

}  // namespace hotfix
