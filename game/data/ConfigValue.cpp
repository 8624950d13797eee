/*
 * Turns the members of a parsed JSON object into checked C++ values. A numeric reader fetches its
 * member as text through member and scalarText, then hands it to a parser that must consume it
 * whole and answers false otherwise; the reader turns that answer into a ConfigError with the key
 * and the offending text. No state is kept between calls.
 */
#include "game/data/ConfigValue.h"

#include <charconv>
#include <limits>

namespace hotfix {
namespace {

using engine::JsonText;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The digits after an optional sign; false when a second sign or nothing follows.
bool splitSign(std::string_view text, bool& negative, std::string_view& digits) {
  negative = false;
  digits = text;
  // from_chars refuses a '+' and, for floats, takes a '-' itself, so the sign is removed here and
  // a second one refused: "-5" gives negative and "5", while "+-5", "-" and "" fail.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  return !digits.empty() && digits.front() != '+' && digits.front() != '-';
}

template <class T>
bool parseInteger(std::string_view text, T& out) {
  bool negative = false;
  std::string_view digits;
  if (!splitSign(text, negative, digits)) return false;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
  }
  std::uint64_t magnitude = 0;
  // Reading into 64 bits leaves room to check T's range afterwards; a number too long even for
  // that comes back as a fault.
  auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (fault != std::errc() || end != digits.data() + digits.size()) return false;
  if (negative) {
    // The negative side reaches one further than the positive: for int32_t, 2147483648 passes and
    // becomes -2147483648, while 2147483649 fails. For an unsigned T only a negative zero passes.
    if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + 1 ||
        (std::numeric_limits<T>::min() == 0 && magnitude != 0)) {
      return false;
    }
    out = static_cast<T>(-static_cast<std::int64_t>(magnitude));
    return true;
  }
  if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
  out = static_cast<T>(magnitude);
  return true;
}

bool parseDecimal(std::string_view text, float& out) {
  bool negative = false;
  std::string_view number;
  // Success also means number is not empty, which the calls to front() below rely on.
  if (!splitSign(text, negative, number)) return false;
  // Only digits, one point and an exponent: from_chars alone would take "inf" and "nan".
  if (!((number.front() >= '0' && number.front() <= '9') || number.front() == '.')) return false;
  float value = 0;
  auto [end, fault] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
  // Leftover text is a fault, so "1.5x" fails although 1.5 was read, and so is a value beyond
  // float's range such as "1e99".
  if (fault != std::errc() || end != number.data() + number.size()) return false;
  out = negative ? -value : value;
  return true;
}

}  // namespace

// The key stays empty because a node does not know where it sits; ConfigError::within then uses
// its prefix alone, so a bad third element is reported as "Bags[2]".
void ConfigValue::expectObject(const JsonText& node) {
  if (node.kind() != JsonText::Kind::Object) {
    throw ConfigError("", std::string("is ") + JsonText::describe(node.kind()) + ", not an object");
  }
}

const JsonText& ConfigValue::member(const JsonText& object, std::string_view key) {
  // Checked before the lookup so that a node of the wrong kind is not reported as a missing key.
  expectObject(object);
  const JsonText* value = object.find(key);
  if (!value) throw ConfigError(std::string(key), "is missing");
  return *value;
}

const std::string& ConfigValue::scalarText(const JsonText& object, std::string_view key) {
  const JsonText& value = member(object, key);
  if (!value.isScalar()) {
    throw ConfigError(std::string(key), std::string("is ") + JsonText::describe(value.kind()) + ", not a value");
  }
  return value.text();
}

std::int32_t ConfigValue::readInt(const JsonText& object, std::string_view key) {
  const std::string& text = scalarText(object, key);
  std::int32_t value = 0;
  if (!parseInteger(text, value)) throw ConfigError(std::string(key), quoted(text) + " is not a 32-bit integer");
  return value;
}

std::uint32_t ConfigValue::readUInt(const JsonText& object, std::string_view key) {
  const std::string& text = scalarText(object, key);
  std::uint32_t value = 0;
  if (!parseInteger(text, value)) {
    throw ConfigError(std::string(key), quoted(text) + " is not an unsigned 32-bit integer");
  }
  return value;
}

float ConfigValue::readFloat(const JsonText& object, std::string_view key) {
  const std::string& text = scalarText(object, key);
  float value = 0;
  if (!parseDecimal(text, value)) throw ConfigError(std::string(key), quoted(text) + " is not a decimal number");
  return value;
}

std::string ConfigValue::readString(const JsonText& object, std::string_view key) { return scalarText(object, key); }

const JsonText& ConfigValue::readObject(const JsonText& object, std::string_view key) {
  const JsonText& value = member(object, key);
  // Tested here instead of through expectObject so that the fault carries the key.
  if (value.kind() != JsonText::Kind::Object) {
    throw ConfigError(std::string(key), std::string("is ") + JsonText::describe(value.kind()) + ", not an object");
  }
  return value;
}

const JsonText& ConfigValue::readArray(const JsonText& object, std::string_view key) {
  const JsonText& value = member(object, key);
  if (value.kind() != JsonText::Kind::Array) {
    throw ConfigError(std::string(key), std::string("is ") + JsonText::describe(value.kind()) + ", not an array");
  }
  return value;
}

}  // namespace hotfix
