#pragma once
// Reading the members of a configuration object. Every scalar is taken as
// text (a string's characters or a number's decimal text) and then parsed, so
// 12 and "12" both read as the integer 12 while 12.5 does not:
//   integers   optional sign, decimal digits, in the field's 32-bit range
//   floats     optional sign, digits with an optional point and exponent
//              ("." is the decimal point; no infinities, no NaN)
//   strings    the text unchanged (a number's or a boolean's text too)
// A missing key, a null, an array or object where a value belongs, or a text
// that does not parse throws ConfigError naming the key. Keys match exactly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/util/JsonText.h"
#include "game/data/ConfigError.h"

namespace hotfix {

class ConfigValue {
 public:
  static std::int32_t readInt(const engine::JsonText& object, std::string_view key);
  static std::uint32_t readUInt(const engine::JsonText& object, std::string_view key);
  static float readFloat(const engine::JsonText& object, std::string_view key);
  static std::string readString(const engine::JsonText& object, std::string_view key);
  static const engine::JsonText& readObject(const engine::JsonText& object, std::string_view key);
  static const engine::JsonText& readArray(const engine::JsonText& object, std::string_view key);

  // The object under `key` read into a new VO by its init; a fault inside is
  // named "key.member".
  template <class VO>
  static VO readRecord(const engine::JsonText& object, std::string_view key) {
    const engine::JsonText& json = readObject(object, key);
    VO record;
    within(std::string(key), [&] { record.init(json); });
    return record;
  }

  // Each element of the array under `key` read into a new VO by its init and
  // appended to `out` once read whole; a fault is named "key[index].member".
  template <class VO>
  static void readList(const engine::JsonText& object, std::string_view key, std::vector<VO>& out) {
    const engine::JsonText& list = readArray(object, key);
    for (std::size_t i = 0; i < list.size(); ++i) {
      VO element;
      within(std::string(key) + "[" + std::to_string(i) + "]", [&] { element.init(list.items()[i]); });
      out.push_back(std::move(element));
    }
  }

  // Throws unless `node` is an object (so its members can be read).
  static void expectObject(const engine::JsonText& node);

 private:
  template <class Fill>
  static void within(const std::string& prefix, Fill&& fill) {
    try {
      fill();
    } catch (const ConfigError& error) {
      throw error.within(prefix);
    }
  }

  static const engine::JsonText& member(const engine::JsonText& object, std::string_view key);
  static const std::string& scalarText(const engine::JsonText& object, std::string_view key);
};

}  // namespace hotfix
