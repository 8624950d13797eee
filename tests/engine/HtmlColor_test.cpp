/*
 * Runs accepted and refused colour texts through tryParse, checking the channels on success and
 * the fallback colour on failure.
 */
#include "engine/util/HtmlColor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(HtmlColor, ParsesTheDocumentedForms) {
  struct Case {
    const char* text;
    Color expected;
  };
  // Channels are bytes divided by 255; a short form doubles each digit, so the 8 in #F80 is 0x88,
  // or 136.
  const float k = 1.0f / 255.0f;
  Case cases[] = {
      {"#F3E5BC", {243 * k, 229 * k, 188 * k, 1}},
      {"#f3e5bc", {243 * k, 229 * k, 188 * k, 1}},
      {"#F3E5BC80", {243 * k, 229 * k, 188 * k, 128 * k}},
      {"#FFFFFF00", {1, 1, 1, 0}},
      {"#F80", {1, 136 * k, 0, 1}},
      {"#F808", {1, 136 * k, 0, 136 * k}},
      {"red", {1, 0, 0, 1}},
      {"Teal", {0, 128 * k, 128 * k, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Color out;
    ASSERT_TRUE(HtmlColor::tryParse(c.text, out));
    EXPECT_NEAR(out.r, c.expected.r, 1e-6f);
    EXPECT_NEAR(out.g, c.expected.g, 1e-6f);
    EXPECT_NEAR(out.b, c.expected.b, 1e-6f);
    EXPECT_NEAR(out.a, c.expected.a, 1e-6f);
  }
}

TEST(HtmlColor, AnythingElseGivesTransparentWhite) {
  // Spaces are not trimmed, and hex digits without the # are refused.
  const char* texts[] = {"", "#", "F3E5BC", "#F3E5B", "#F3E5BC8", "#F3E5BG", " #F3E5BC", "#F3E5BC ",
                         "redd", "#FFFFFFFFF", "orange"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // Starting from grey shows that a failed parse overwrites out with transparent white instead
    // of leaving the caller's old value.
    Color out{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_FALSE(HtmlColor::tryParse(text, out));
    EXPECT_EQ(out, (Color{1, 1, 1, 0}));
    EXPECT_FALSE(HtmlColor::parse(text));
  }
}

}  // namespace
}  // namespace engine
