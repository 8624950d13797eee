/*
 * Checks that text is cut at each underscore and joined back unchanged, n separators giving n + 1
 * parts.
 */
#include "sdk/JoinedText.h"

#include <gtest/gtest.h>

using sdk::JoinedText;
using Parts = std::vector<std::string>;

TEST(JoinedText, SplitKeepsEveryPartIncludingEmptyOnes) {
  const struct {
    const char* text;
    Parts parts;
  } cases[] = {
      {"", {""}},
      {"0", {"0"}},
      {"_", {"", ""}},
      {"0_", {"0", ""}},
      {"_0", {"", "0"}},
      {"a__b", {"a", "", "b"}},
      {"0_uid_sign_123_flag", {"0", "uid", "sign", "123", "flag"}},
      {"1_登录失败", {"1", "登录失败"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JoinedText::split(c.text), c.parts) << '"' << c.text << '"';
  }
}

TEST(JoinedText, JoinIsTheInverseOfSplitForAnyText) {
  for (const char* text : {"", "_", "__", "a_b", "a__b_", "_x_"}) {
    EXPECT_EQ(JoinedText::join(JoinedText::split(text)), text);
  }
  // An empty list joins to the same text as one empty part, so splitting the result gives {""} and
  // not the empty list.
  EXPECT_EQ(JoinedText::join({}), "");
}
