/*
 * Parses short texts and checks the tree that comes back, or the message when there is none.
 * Scalars are read through find and text, and numbers keep their source spelling instead of being
 * converted, so no digits are lost. find returns a pointer that is null when nothing matches,
 * which is why a result is checked before its members are used.
 */
#include "engine/util/JsonText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonText, KeepsEachScalarAsItsText) {
  struct Case {
    const char* json;
    JsonText::Kind kind;
    const char* text;
  };
  Case cases[] = {
      {"12", JsonText::Kind::Number, "12"},
      {"-7", JsonText::Kind::Number, "-7"},
      {"12.5", JsonText::Kind::Number, "12.5"},
      {"12.0", JsonText::Kind::Number, "12.0"},
      {"1e3", JsonText::Kind::Number, "1e3"},
      {"18446744073709551615", JsonText::Kind::Number, "18446744073709551615"},
      {"123456789012345678901234567890", JsonText::Kind::Number, "123456789012345678901234567890"},
      {"\"12\"", JsonText::Kind::String, "12"},
      {"\"a\\\"b\\u00e9\"", JsonText::Kind::String, "a\"b\xc3\xa9"},
      {"\"第一关\"", JsonText::Kind::String, "第一关"},
      {"true", JsonText::Kind::Boolean, "true"},
      {"null", JsonText::Kind::Null, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::string wrapped = std::string("{\"v\":") + c.json + "}";
    std::optional<JsonText> doc = JsonText::parse(wrapped);
    ASSERT_TRUE(doc);
    const JsonText* v = doc->find("v");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->kind(), c.kind);
    EXPECT_EQ(v->text(), c.text);
  }
}

TEST(JsonText, FindsMembersByExactKeyAndKeepsArrayOrder) {
  std::optional<JsonText> doc = JsonText::parse(R"({"Bags":[{"id":1},{"id":"2"}],"bags":5,"Bags2":[],"x":1,"x":2})");
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->kind(), JsonText::Kind::Object);
  const JsonText* bags = doc->find("Bags");
  ASSERT_NE(bags, nullptr);
  ASSERT_EQ(bags->kind(), JsonText::Kind::Array);
  ASSERT_EQ(bags->size(), 2u);
  EXPECT_EQ(bags->items()[1].find("id")->text(), "2");
  EXPECT_EQ(doc->find("bags")->text(), "5");
  // Keys match by case and full length, so neither Bags nor bags answers for BAGS.
  EXPECT_EQ(doc->find("BAGS"), nullptr);
  EXPECT_EQ(bags->find("id"), nullptr) << "an array has no keys";
  EXPECT_EQ(doc->find("x")->text(), "2") << "the later of two equal keys wins";
  EXPECT_EQ(doc->keys().front(), "Bags");
}

TEST(JsonText, RefusesWhatIsNotOneJsonDocument) {
  const char* texts[] = {"", "{", "{\"a\":}", "[1,]", "{} {}", "{'a':1}", "nul"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(JsonText::parse(text, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  JsonText::parse("{\"a\": [1, 2,, 3]}", &error);
  // Bytes count from 1: the second comma sits at index 12, where a value was due.
  EXPECT_NE(error.find("byte 13"), std::string::npos) << error;
}

TEST(JsonText, RefusesNestingDeeperThanItsLimit) {
  // The brackets are balanced, so depth alone can be the reason for refusal; exactly maxDepth
  // levels still parse.
  std::string deep(JsonText::maxDepth + 1, '[');
  deep += std::string(JsonText::maxDepth + 1, ']');
  std::string error;
  EXPECT_FALSE(JsonText::parse(deep, &error));
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  std::string fits(JsonText::maxDepth, '[');
  fits += std::string(JsonText::maxDepth, ']');
  EXPECT_TRUE(JsonText::parse(fits));
}

}  // namespace
}  // namespace engine
