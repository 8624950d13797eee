#pragma once
// A compact JSON writer for documents built in key-insertion order (nlohmann's ordered_json):
// no spaces or line breaks, keys in the order they were added. Its text conventions:
//   strings   quoted; '"', '\\', backspace, form feed, line feed, carriage return and tab as
//             their two-character escapes; any other character below 32, and 127, as \u and
//             four upper-case hexadecimal digits; every other byte as it stands, so text
//             outside ASCII is written as raw UTF-8
//   integers  decimal
//   floats    the shortest decimal text that reads back as the same 64-bit value (an
//             exponent as "e-05" when that is shorter), with ".0" appended when the text has
//             neither a point nor an exponent; infinities and NaN, which JSON cannot hold,
//             are written as null
//   booleans  true / false; null as null
// `readable` writes the same values over several lines for files people edit: two spaces of
// indent per level, one object member per line, arrays of plain values on one line.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonWriter {
 public:
  static std::string write(const nlohmann::ordered_json& value);
  static std::string readable(const nlohmann::ordered_json& value);
  // One 64-bit float in the writer's form (see above).
  static std::string number(double value);
  // One string, quoted and escaped as above.
  static std::string quoted(const std::string& text);
};

}  // namespace engine
