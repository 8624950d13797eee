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

  // Fills one element of the array `key` with `fill`, naming it "key[index]" in any fault.
  template <class Fill>
  static void readElement(std::string_view key, std::size_t index, Fill&& fill) {
    try {
      fill();
    } catch (const ConfigError& error) {
      throw error.within(std::string(key) + "[" + std::to_string(index) + "]");
    }
  }

  // Fills the object under `key` with `fill`, naming it as "key.member" in any fault.
  template <class Fill>
  static void readNested(std::string_view key, Fill&& fill) {
    try {
      fill();
    } catch (const ConfigError& error) {
      throw error.within(std::string(key));
    }
  }

  // Throws unless `node` is an object (so its members can be read).
  static void expectObject(const engine::JsonText& node);

 private:
  static const engine::JsonText& member(const engine::JsonText& object, std::string_view key);
  static const std::string& scalarText(const engine::JsonText& object, std::string_view key);
};

}  // namespace hotfix
