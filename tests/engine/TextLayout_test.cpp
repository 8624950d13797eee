/*
 * Checks line breaking and UTF-8 decoding without a font: breakLines takes the measuring function
 * as an argument, and fakeWidth gives it fixed widths, so the expected breaks can be worked out by
 * hand.
 */
#include "engine/gfx/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Latin characters are 10 pixels wide, everything else 20.
int fakeWidth(std::string_view s) {
  // decode moves i past the character it reads, which is what ends the loop.
  int w = 0;
  std::size_t i = 0;
  while (i < s.size()) w += TextLayout::decode(s, i) < 0x80 ? 10 : 20;
  return w;
}

}  // namespace

TEST(TextLayout, BreaksLines) {
  // In the punctuation case four glyphs fill the 80 pixels, but the comma would then open the next
  // line. So 败 moves down with it, and "败，准备" is again 4 x 20 = 80.
  struct Case {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"no wrapping", "hello world", 0, {"hello world"}},
      {"fits", "hello world", 110, {"hello world"}},
      {"hard breaks, CRLF, empty line", "a\r\n\nb", 0, {"a", "", "b"}},
      {"at the space", "hello world", 80, {"hello", "world"}},
      {"spaces at a soft break are dropped", "ab   cd", 30, {"ab", "cd"}},
      {"long word cut between characters", "abcdefgh", 30, {"abc", "def", "gh"}},
      {"Chinese breaks anywhere", "登录失败准备", 60, {"登录失", "败准备"}},
      {"closing punctuation stays on its line", "登录失败，准备重新登录", 80, {"登录失", "败，准备", "重新登录"}},
      {"mixed scripts break before a Chinese glyph", "ok登录", 40, {"ok登", "录"}},
      {"a Latin word is not cut when it can move", "登 word", 50, {"登", "word"}},
      {"one glyph wider than the width", "登", 5, {"登"}},
      {"empty text", "", 50, {""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextLayout::breakLines(c.text, c.width, fakeWidth), c.lines);
  }
}

TEST(TextLayout, DecodesUtf8AndReplacesMalformedBytes) {
  // One character each of one, three and four bytes, then a stray FF and a three-byte sequence cut
  // short. Its two remaining bytes are replaced one by one, hence three U+FFFD.
  const std::string s = "a\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF\xE4\xB8";
  std::vector<char32_t> got;
  std::size_t i = 0;
  while (i < s.size()) got.push_back(TextLayout::decode(s, i));
  EXPECT_EQ(got, (std::vector<char32_t>{U'a', U'中', U'\U0001F600', U'\uFFFD', U'\uFFFD', U'\uFFFD'}));
}
