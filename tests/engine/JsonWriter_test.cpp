/*
 * Compares written JSON with exact expected text, then parses the readable form back to prove that
 * layout changes no content.
 */
#include "engine/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/util/JsonText.h"

namespace {

using engine::JsonWriter;
using Json = nlohmann::ordered_json;

TEST(JsonWriter, WritesNumbersInShortestFormWithAPointOrExponent) {
  struct Case {
    double value;
    const char* text;
  };
  // Whole values keep .0 so that they still read as floating point. The float 0.03f widens to a
  // double that is not 0.03, hence the long digits; JSON has no infinity or NaN, so both become
  // null.
  const Case cases[] = {
      {1.0, "1.0"},
      {0.0, "0.0"},
      {-2.0, "-2.0"},
      {0.5, "0.5"},
      {static_cast<double>(0.03f), "0.029999999329447746"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
      {1e-05, "1e-05"},
      {1e21, "1e+21"},
      {std::numeric_limits<double>::infinity(), "null"},
      {std::nan(""), "null"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonWriter::number(c.value), c.text) << c.value;
}

TEST(JsonWriter, EscapesQuotesBackslashesAndControlCharactersButKeepsUtf8) {
  struct Case {
    std::string in;
    const char* out;
  };
  // Five control characters have short escapes; the others, 7F included, take four uppercase hex
  // digits.
  const Case cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string("\x01\x1f\x7f", 3), R"("\u0001\u001F\u007F")"},
      {"中文", "\"中文\""},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonWriter::quoted(c.in), c.out) << c.in;
}

TEST(JsonWriter, KeepsInsertionOrderWithoutSpaces) {
  // An ordered_json keeps z before a, where the plain json type would sort the keys.
  Json doc = Json::object();
  doc["z"] = 1;
  doc["a"] = Json::array({Json::object({{"k", "v"}}), 2.5, true, nullptr});
  doc["m"] = Json::object();
  EXPECT_EQ(JsonWriter::write(doc), R"({"z":1,"a":[{"k":"v"},2.5,true,null],"m":{}})");
}

TEST(JsonWriter, ReadableTextHoldsTheSameDocument) {
  Json doc = Json::object();
  doc["name"] = "中文 \"x\"";
  doc["list"] = Json::array({1, 2, 3});
  doc["nodes"] = Json::array({Json::object({{"a", 0.25}}), Json::array()});
  std::string text = JsonWriter::readable(doc);
  EXPECT_NE(text.find("\"list\": [1, 2, 3]"), std::string::npos) << text;
  EXPECT_EQ(Json::parse(text), doc);
}

}  // namespace
