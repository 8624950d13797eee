/*
 * Reads a colour from hex digits or a fixed table of names. A leading '#' commits the text to the
 * hex path; other text is compared with each name in turn. Both paths build the result from byte
 * channels, and tryParse wraps the optional result for callers that want a flag and a colour.
 */
#include "engine/util/HtmlColor.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Folds ASCII letters only, so the result does not depend on the locale.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

Color fromBytes(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

// "#" followed by 3, 4, 6 or 8 hex digits.
std::optional<Color> parseHex(std::string_view digits) {
  std::size_t n = digits.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  // Alpha starts at 255 and keeps that value when only three channels are given.
  std::array<std::uint32_t, 4> channel{0, 0, 0, 255};
  bool shortForm = n <= 4;
  std::size_t count = shortForm ? n : n / 2;
  for (std::size_t i = 0; i < count; ++i) {
    // The short form reads one digit as both halves: '8' gives 8 * 16 + 8 = 136, the same as "88".
    int high = hexDigit(digits[shortForm ? i : 2 * i]);
    int low = hexDigit(digits[shortForm ? i : 2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channel[i] = static_cast<std::uint32_t>(high * 16 + low);
  }
  return fromBytes(channel[0], channel[1], channel[2], channel[3]);
}

struct NamedColor {
  std::string_view name;
  // Packed as 0xRRGGBB, with no alpha.
  std::uint32_t rgb;
};

constexpr NamedColor namedColors[] = {
    {"black", 0x000000}, {"silver", 0xC0C0C0}, {"gray", 0x808080},   {"white", 0xFFFFFF},
    {"maroon", 0x800000}, {"red", 0xFF0000},    {"purple", 0x800080}, {"fuchsia", 0xFF00FF},
    {"green", 0x008000}, {"lime", 0x00FF00},   {"olive", 0x808000},  {"yellow", 0xFFFF00},
    {"navy", 0x000080},  {"blue", 0x0000FF},   {"teal", 0x008080},   {"aqua", 0x00FFFF},
};

}  // namespace

std::optional<Color> HtmlColor::parse(std::string_view text) {
  // The empty check must come first, as front() on an empty view is undefined. Empty text then
  // matches no name and fails.
  if (!text.empty() && text.front() == '#') return parseHex(text.substr(1));
  for (const NamedColor& named : namedColors) {
    if (equalsIgnoringCase(text, named.name)) {
      // For maroon, 0x800000 >> 16 gives red 128, and the masks leave green and blue 0.
      return fromBytes(named.rgb >> 16, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF, 255);
    }
  }
  return std::nullopt;
}

bool HtmlColor::tryParse(std::string_view text, Color& out) {
  std::optional<Color> parsed = parse(text);
  // `out` is overwritten on failure too, so a default placed there beforehand is lost.
  out = parsed.value_or(failure());
  return parsed.has_value();
}

}  // namespace engine
