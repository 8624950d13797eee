#pragma once
// Breaks UTF-8 text into lines for the text rasteriser: hard breaks at '\n' ("\r\n" counts as
// one), and, given a wrapping width, soft breaks after spaces and between Chinese, Japanese or
// Korean characters, which may break anywhere. Closing punctuation such as "，" or "。" never
// starts a line. A word wider than the width on its own is cut between characters. Spaces at a
// soft break are dropped. Measuring is the caller's: a function giving a string's width in pixels.
// Pure logic, no font and no SDL, so it is tested on its own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
 public:
  using Measure = std::function<int(std::string_view)>;

  // wrapWidth <= 0 means no soft breaks.
  static std::vector<std::string> breakLines(std::string_view text, int wrapWidth, const Measure& measure);

  // Decodes one code point at text[i], advancing i; malformed bytes read as U+FFFD, one byte each.
  static char32_t decode(std::string_view text, std::size_t& i);
  // True for the scripts that break between any two characters.
  static bool breaksAnywhere(char32_t c);
  // Punctuation that must not begin a line.
  static bool isClosingPunctuation(char32_t c);
};

}  // namespace engine
