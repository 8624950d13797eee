/*
 * Builds JSON text by appending to one output string while walking the tree recursively. The
 * compact walker handles every kind of value. The indented walker lays out non-empty objects and
 * nested arrays itself, then passes plain values, empty objects and the elements of flat arrays to
 * the compact one. Quoting and float formatting are shared, so the two layouts differ only in
 * whitespace.
 */
#include "engine/util/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {

void append(const nlohmann::ordered_json& value, std::string& out);

// An empty object or array inside still counts as structured, so [1, {}] is spread over several
// lines.
bool isFlat(const nlohmann::ordered_json& value) {
  for (const auto& element : value) {
    if (element.is_structured()) return false;
  }
  return true;
}

void appendReadable(const nlohmann::ordered_json& value, std::string& out, int depth) {
  // At depth 1, members are indented by 4 spaces and the closing bracket by 2. The opening bracket
  // gets no indent here, because the caller has already written the start of its line.
  std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
  std::string closing(static_cast<std::size_t>(depth) * 2, ' ');
  if (value.is_object() && !value.empty()) {
    out += "{\n";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
      if (!first) out += ",\n";
      first = false;
      out += indent + JsonWriter::quoted(key) + ": ";
      appendReadable(member, out, depth + 1);
    }
    out += "\n" + closing + "}";
  } else if (value.is_array() && !value.empty() && !isFlat(value)) {
    out += "[\n";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ",\n";
      out += indent;
      appendReadable(value[i], out, depth + 1);
    }
    out += "\n" + closing + "]";
  } else if (value.is_array()) {
    out += '[';
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ", ";
      append(value[i], out);
    }
    out += ']';
  } else {
    // Empty objects come here too and are written as {}.
    append(value, out);
  }
}

void append(const nlohmann::ordered_json& value, std::string& out) {
  using Kind = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Kind::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        out += JsonWriter::quoted(key);
        out += ':';
        append(member, out);
      }
      out += '}';
      break;
    }
    case Kind::array: {
      out += '[';
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (i) out += ',';
        append(value[i], out);
      }
      out += ']';
      break;
    }
    case Kind::string:
      out += JsonWriter::quoted(value.get_ref<const std::string&>());
      break;
    case Kind::number_integer:
      out += std::to_string(value.get<std::int64_t>());
      break;
    case Kind::number_unsigned:
      out += std::to_string(value.get<std::uint64_t>());
      break;
    case Kind::number_float:
      out += JsonWriter::number(value.get<double>());
      break;
    case Kind::boolean:
      out += value.get<bool>() ? "true" : "false";
      break;
    default:
      out += "null";
      break;
  }
}

}  // namespace

std::string JsonWriter::write(const nlohmann::ordered_json& value) {
  std::string out;
  append(value, out);
  return out;
}

std::string JsonWriter::readable(const nlohmann::ordered_json& value) {
  std::string out;
  appendReadable(value, out, 0);
  return out;
}

std::string JsonWriter::number(double value) {
  // Needed before the conversion, since to_chars would write inf or nan, which is not JSON.
  if (!std::isfinite(value)) return "null";
  char buffer[64];
  // The shortest form of a double takes at most 24 characters, so the buffer has room to spare.
  auto [end, fault] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, fault == std::errc() ? end : buffer);
  // 3.0 converts to "3" and becomes "3.0", which keeps it a float when read back; "1e+30" already
  // has an exponent and stays.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

std::string JsonWriter::quoted(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, UTF-8 bytes would be negative, pass the test for values below 32 and
    // index kHex out of range; the unsigned copy prevents that.
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 32 || byte == 127) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 15];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace engine
