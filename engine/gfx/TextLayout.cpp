/*
 * Splits text into paragraphs at newlines, then fills each line greedily up to the wrapping width.
 * A paragraph that is too wide is decoded into code points with their byte ranges, so break rules
 * work on characters while lines are cut from the original bytes. Widths come from the caller's
 * measure function, which is called again for each character tried on a line.
 */
#include "engine/gfx/TextLayout.h"

namespace engine {
namespace {

struct Glyph {
  std::size_t begin, end;  // byte range in the paragraph
  char32_t code;
};

// Ranges are contiguous and decode() advances at least one byte each time, so the loop ends and
// malformed bytes still belong to a glyph.
std::vector<Glyph> glyphsOf(std::string_view para) {
  std::vector<Glyph> out;
  std::size_t i = 0;
  while (i < para.size()) {
    const std::size_t begin = i;
    const char32_t c = TextLayout::decode(para, i);
    out.push_back({begin, i, c});
  }
  return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// May a line end after glyph i (before glyph i + 1)?
bool breakAfter(const std::vector<Glyph>& g, std::size_t i) {
  if (i + 1 >= g.size()) return true;
  const char32_t a = g[i].code, b = g[i + 1].code;
  // Tested before the rules below, so neither a space nor a CJK character allows a break in front
  // of closing punctuation.
  if (TextLayout::isClosingPunctuation(b)) return false;
  if (isSpace(a) && !isSpace(b)) return true;
  return TextLayout::breaksAnywhere(a) || TextLayout::breaksAnywhere(b);
}

// Drops a run of ASCII spaces and tabs, then at most one ideographic space, which takes three
// bytes in UTF-8.
std::string_view trimRightSpaces(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") s.remove_suffix(3);
  return s;
}

void wrapParagraph(std::string_view para, int wrapWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& lines) {
  if (wrapWidth <= 0 || para.empty() || measure(para) <= wrapWidth) {
    lines.emplace_back(para);
    return;
  }
  const std::vector<Glyph> g = glyphsOf(para);
  std::size_t start = 0;  // glyph index where the current line begins
  while (start < g.size()) {
    // Skip spaces that a soft break left at the start of a line.
    while (start < g.size() && isSpace(g[start].code) && start > 0) ++start;
    // Only spaces were left after a soft break, so no empty line is added for them.
    if (start >= g.size()) break;
    std::size_t lastBreak = std::string::npos;  // last glyph after which the line may end
    std::size_t end = start;                    // one past the last glyph that fits
    for (std::size_t i = start; i < g.size(); ++i) {
      const std::string_view candidate = trimRightSpaces(para.substr(g[start].begin, g[i].end - g[start].begin));
      // Trailing spaces are trimmed before measuring, so they may hang past the width. The first
      // glyph is accepted even when too wide; otherwise start would not advance and the outer loop
      // would never end.
      if (measure(candidate) > wrapWidth && i > start) break;
      end = i + 1;
      if (breakAfter(g, i)) lastBreak = i;
    }
    std::size_t lineEnd = end;
    // Text remains, so go back to the last allowed break. At one pixel per character and width 5,
    // "ab cde" fits up to "ab cd", but the break after the space gives "ab" and then "cde". With
    // no break found, the line is cut at end, inside the word.
    if (end < g.size() && lastBreak != std::string::npos && lastBreak >= start) lineEnd = lastBreak + 1;
    lines.emplace_back(trimRightSpaces(para.substr(g[start].begin, g[lineEnd - 1].end - g[start].begin)));
    start = lineEnd;
  }
}

}  // namespace

// Requires i < s.size(), since the lead byte is read unchecked.
char32_t TextLayout::decode(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  int len = 0;
  char32_t c = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    c = b0 & 0x07;
  } else {
    ++i;
    return U'\uFFFD';
  }
  if (i + static_cast<std::size_t>(len) > s.size()) {
    ++i;
    return U'\uFFFD';
  }
  for (int k = 1; k < len; ++k) {
    const unsigned char b = byte(i + static_cast<std::size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Skips just the lead byte, so the byte that broke the sequence is decoded afresh: C3 41
      // gives U+FFFD and then "A".
      ++i;
      return U'\uFFFD';
    }
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    c = (c << 6) | (b & 0x3F);
  }
  i += static_cast<std::size_t>(len);
  return c;
}

bool TextLayout::breaksAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, kana, ideographs, CJK punctuation
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x2FFFF);   // supplementary ideographs
}

bool TextLayout::isClosingPunctuation(char32_t c) {
  switch (c) {
    case U'，': case U'。': case U'、': case U'！': case U'？': case U'；': case U'：':
    case U'）': case U'」': case U'』': case U'】': case U'》': case U'〉': case U'…':
    case U',': case U'.': case U'!': case U'?': case U';': case U':': case U')': case U'%':
      return true;
    default:
      return false;
  }
}

std::vector<std::string> TextLayout::breakLines(std::string_view text, int wrapWidth, const Measure& measure) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (true) {
    const std::size_t nl = text.find('\n', pos);
    std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    wrapParagraph(para, wrapWidth, measure, lines);
    // The test comes after wrapping, so empty text gives one empty line and "a\n" gives "a" and an
    // empty line.
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  return lines;
}

}  // namespace engine
