// TinyFont: a 5 x 7 pixel bitmap font for the labels the asset tools draw (names on
// the contact sheet). It covers letters (drawn as capitals), digits, space, '_',
// '-', '.' and ':'; any other character is drawn as a small box. Not for the game.
#pragma once

#include <string>

#include "tools/pixelart/PixelImage.h"

namespace pixelart {

class TinyFont {
public:
    static constexpr int kGlyphW = 5;
    static constexpr int kGlyphH = 7;
    static constexpr int kAdvance = 6;  // glyph width plus one pixel of spacing

    // Draws `text` with its top-left at (x, y), each font pixel `scale` x `scale`.
    static void draw(PixelImage& target, const std::string& text, int x, int y, int scale, Rgba colour);
    static int width(const std::string& text, int scale);
};

}  // namespace pixelart
