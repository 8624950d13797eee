// PictureSource: the text form of a pixel-art picture or sprite sheet, as kept in
// assets/src/. A source is a few directives, a palette (one character per colour)
// and one grid ("picture") or several named grids ("frame <name>"):
//
//   # a comment
//   scale 4                    optional: every pixel is written 4 x 4 times
//   pixels-per-unit 64         optional sprite setting, written to <name>.json
//   border 8 8 8 8             optional nine-slice border (left bottom right top, output pixels)
//   palette
//   . none                     transparent
//   k #2b1d16 outline          colour #rrggbb or #rrggbbaa, then a free note
//   picture
//   ..kk..
//   .kkkk.
//
// Grid rows are written top row first, exactly as the picture looks. Parsing checks
// the text only (shape, palette, references); the rules for level pictures are
// checked by LevelPictureRules. It does not read or write files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/pixelart/PixelImage.h"

namespace pixelart {

struct PaletteEntry {
    char key = '.';
    Rgba colour;
    std::string note;
    int line = 0;
};

struct Frame {
    std::string name;  // "" for the single grid of a "picture" section
    std::vector<std::string> rows;
    int line = 0;
    int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
};

struct NineSliceBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
};

class PictureSource {
public:
    // `origin` names the text in messages, e.g. its file path.
    static PictureSource parse(const std::string& text, const std::string& origin);

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }

    bool isSheet() const { return sheet_; }
    int scale() const { return scale_; }
    std::optional<int> pixelsPerUnit() const { return pixelsPerUnit_; }
    std::optional<NineSliceBorder> border() const { return border_; }
    const std::vector<PaletteEntry>& palette() const { return palette_; }
    const std::vector<Frame>& frames() const { return frames_; }

    // The frame at one pixel per grid character (the scale is applied by the writer).
    PixelImage render(const Frame& frame) const;

private:
    void error(int line, const std::string& message);
    void parseDirective(int line, const std::string& keyword, const std::vector<std::string>& args);
    void parsePaletteLine(int line, const std::string& text);
    void checkFrames();
    void checkPaletteUse();
    void checkColourSeparation();
    const PaletteEntry* entry(char key) const;

    std::string origin_;
    std::vector<std::string> errors_;
    bool sheet_ = false;
    int scale_ = 1;
    std::optional<int> pixelsPerUnit_;
    std::optional<NineSliceBorder> border_;
    std::vector<PaletteEntry> palette_;
    std::vector<Frame> frames_;
};

// Two colours a picture's palette reduction keeps apart: they differ by at least
// 8/255 in one channel (the game merges colours within 0.03 of each other).
bool coloursDistinct(Rgba a, Rgba b);

}  // namespace pixelart
