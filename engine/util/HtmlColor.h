#pragma once
// Parses an HTML colour text into a colour with float channels 0..1 (byte / 255).
// Accepted forms, case-insensitive, with nothing before or after:
//   "#RGB", "#RGBA"          one hex digit per channel, doubled ("#F80" is "#FF8800")
//   "#RRGGBB", "#RRGGBBAA"   two hex digits per channel; alpha is 1 when not given
//   the sixteen HTML colour names: black, silver, gray, white, maroon, red,
//   purple, fuchsia, green, lime, olive, yellow, navy, blue, teal, aqua
// Anything else fails and gives transparent white (1, 1, 1, 0).
#include <optional>
#include <string_view>

#include "engine/util/Math.h"

namespace engine {

class HtmlColor {
 public:
  static constexpr Color failure() { return {1, 1, 1, 0}; }

  // True on success with the colour in `out`; on failure `out` is failure().
  static bool tryParse(std::string_view text, Color& out);
  // The colour, or nullopt when the text is none of the forms above.
  static std::optional<Color> parse(std::string_view text);
};

}  // namespace engine
