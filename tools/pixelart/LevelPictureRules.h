// LevelPictureRules: what a level picture must be so that the game can cut it into
// regions and show it: 16 to 48 pixels on a side, drawn at one pixel per grid
// character, alpha only 0 or 255, and a small palette of clearly distinct flat
// colours. It checks a parsed source; it does not judge whether the drawing is good.
#pragma once

#include <string>
#include <vector>

#include "tools/pixelart/PictureSource.h"

namespace pixelart {

struct PixelBounds {
    int x = 0, y = 0, w = 0, h = 0;  // top-left origin; w = h = 0 when nothing is visible
};

class LevelPictureRules {
public:
    static constexpr int kMinSide = 16;
    static constexpr int kMaxSide = 48;
    static constexpr int kMinColours = 3;
    static constexpr int kMaxColours = 10;

    // Every broken rule, one message each; empty when the picture is fit to be a level.
    static std::vector<std::string> check(const PictureSource& source, const std::string& name);

    // The bounding box of the pixels with alpha above 0 (what the size text measures).
    static PixelBounds visibleBounds(const PixelImage& image);
};

}  // namespace pixelart
