/*
 * Parses the text form of a picture into settings, a palette and character grids, and renders a
 * grid into pixels by looking up each character's colour. A line-by-line state machine sorts lines
 * into directives, palette entries and grid rows. Checks that need the whole palette and all grids
 * run after the last line. Problems are collected with their line numbers and parsing carries on,
 * so one pass can report several mistakes; callers should test ok() before relying on the
 * contents.
 */
#include "tools/pixelart/PictureSource.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

namespace pixelart {

namespace {

constexpr int kMinChannelGap = 8;  // out of 255: more than the game's 0.03 tolerance
constexpr int kMaxScale = 16;

// Carriage return is in the set so that files with Windows line ends parse the same; getline has
// already removed the newline.
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts digits only, so "-1" and "+4" are refused and no directive value can be negative. The
// limit of six digits keeps atoi within the range of int.
std::optional<int> parseInt(const std::string& s) {
    if (s.empty() || s.size() > 6) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return std::atoi(s.c_str());
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Alpha stays 255 unless the nine-character form supplies it. Each step of two reads one channel:
// in "#ff8000", i = 2 reads '8' and '0' and stores 128 as green. The lengths 7 and 9 are both odd,
// which keeps s[i + 2] inside the string.
std::optional<Rgba> parseColour(const std::string& s) {
    if (s == "none") return Rgba{0, 0, 0, 0};
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        const int hi = hexDigit(s[i + 1]);
        const int lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Rgba{v[0], v[1], v[2], v[3]};
}

// The current section decides how a line that is not a section keyword is read.
enum class Section { Directives, Palette, Grid };

}  // namespace

// A gap in a single channel is enough: reds of 100 and 108 are distinct, 100 and 107 are not when
// green and blue match. Alpha is not compared.
bool coloursDistinct(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) >= kMinChannelGap || std::abs(a.g - b.g) >= kMinChannelGap ||
           std::abs(a.b - b.b) >= kMinChannelGap;
}

void PictureSource::error(int line, const std::string& message) {
    errors_.push_back(origin_ + ":" + std::to_string(line) + ": " + message);
}

PictureSource PictureSource::parse(const std::string& text, const std::string& origin) {
    PictureSource src;
    src.origin_ = origin;
    Section section = Section::Directives;
    bool sawPicture = false;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const std::string line = trim(raw);
        // Skipped in every section, so a grid row can never begin with '#'; that is why
        // parsePaletteLine refuses it as a colour key.
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> w = words(line);
        const std::string& keyword = w.front();
        if (keyword == "palette" && w.size() == 1) {
            // The section still changes after this error, so the lines that follow are read as
            // palette entries and do not set off a string of misleading messages.
            if (section != Section::Directives) src.error(lineNo, "\"palette\" must come once, before the grids");
            section = Section::Palette;
            continue;
        }
        if (keyword == "picture" && w.size() == 1) {
            if (section == Section::Directives) src.error(lineNo, "the palette must come before the picture");
            // Catches a second picture as well as a picture after frames; the matching test under
            // "frame" catches frames after a picture.
            if (sawPicture || !src.frames_.empty()) src.error(lineNo, "a source holds one picture or several frames, not both");
            sawPicture = true;
            section = Section::Grid;
            // The line number stays with the frame so that the later checks can say where the
            // problem is.
            src.frames_.push_back(Frame{"", {}, lineNo});
            continue;
        }
        if (keyword == "frame" && w.size() == 2) {
            if (section == Section::Directives) src.error(lineNo, "the palette must come before the frames");
            if (sawPicture) src.error(lineNo, "a source holds one picture or several frames, not both");
            src.sheet_ = true;
            section = Section::Grid;
            src.frames_.push_back(Frame{w[1], {}, lineNo});
            continue;
        }
        switch (section) {
        case Section::Directives:
            src.parseDirective(lineNo, keyword, std::vector<std::string>(w.begin() + 1, w.end()));
            break;
        case Section::Palette:
            src.parsePaletteLine(lineNo, line);
            break;
        case Section::Grid:
            if (w.size() != 1) {
                src.error(lineNo, "a grid row may not contain spaces");
                break;
            }
            // back() is valid here because the Grid section is entered only together with pushing
            // a frame.
            src.frames_.back().rows.push_back(line);
            break;
        }
    }
    if (src.palette_.empty()) src.error(lineNo, "no palette");
    if (src.frames_.empty()) src.error(lineNo, "no picture and no frames");
    // These have to wait for the end of the text: a colour counts as used if it occurs in any
    // frame, and frames are compared with each other.
    src.checkFrames();
    src.checkPaletteUse();
    src.checkColourSeparation();
    return src;
}

// All arguments are converted before the keyword is looked at, so a bad number reports one error
// and leaves the settings as they were. A directive given again replaces the earlier value.
void PictureSource::parseDirective(int line, const std::string& keyword, const std::vector<std::string>& args) {
    std::vector<int> values;
    for (const auto& a : args) {
        const auto v = parseInt(a);
        if (!v) {
            error(line, "\"" + keyword + "\" takes whole numbers, not \"" + a + "\"");
            return;
        }
        values.push_back(*v);
    }
    if (keyword == "scale" && values.size() == 1) {
        if (values[0] < 1 || values[0] > kMaxScale) error(line, "scale must be 1 to " + std::to_string(kMaxScale));
        else scale_ = values[0];
    } else if (keyword == "pixels-per-unit" && values.size() == 1) {
        if (values[0] < 1) error(line, "pixels-per-unit must be at least 1");
        else pixelsPerUnit_ = values[0];
    } else if (keyword == "border" && values.size() == 4) {
        border_ = NineSliceBorder{values[0], values[1], values[2], values[3]};
    } else {
        error(line, "unknown directive \"" + keyword + "\" (or wrong number of values)");
    }
}

void PictureSource::parsePaletteLine(int line, const std::string& text) {
    const std::vector<std::string> w = words(text);
    if (w.size() < 2 || w[0].size() != 1) {
        error(line, "a palette line is one character, a colour and an optional note");
        return;
    }
    const char key = w[0][0];
    if (key == '#') {
        error(line, "'#' starts a comment and cannot name a colour");
        return;
    }
    // Keys must be unique because entry() returns the first match, and a second definition would
    // never be reached.
    if (entry(key)) {
        error(line, std::string("colour '") + key + "' is defined twice");
        return;
    }
    const auto colour = parseColour(w[1]);
    if (!colour) {
        error(line, "\"" + w[1] + "\" is not a colour (use none, #rrggbb or #rrggbbaa)");
        return;
    }
    std::string note;
    // The rest of the line becomes the note, with any run of spaces or tabs between its words
    // reduced to one space.
    for (std::size_t i = 2; i < w.size(); ++i) note += (i > 2 ? " " : "") + w[i];
    palette_.push_back(PaletteEntry{key, *colour, note, line});
}

// Returns a pointer into palette_, or null for an unknown key. Adding a palette entry may move the
// vector's storage, so the pointer should not be held across that.
const PaletteEntry* PictureSource::entry(char key) const {
    for (const auto& e : palette_)
        if (e.key == key) return &e;
    return nullptr;
}

void PictureSource::checkFrames() {
    std::set<std::string> names;
    for (const Frame& f : frames_) {
        if (f.rows.empty()) {
            error(f.line, "empty grid");
            continue;
        }
        // Names matter only in sheets, where they label the rectangles; a single picture has an
        // empty name. insert reports false for a name already in the set.
        if (sheet_ && !names.insert(f.name).second) error(f.line, "frame \"" + f.name + "\" appears twice");
        for (std::size_t r = 0; r < f.rows.size(); ++r) {
            const int rowLine = f.line + 1 + static_cast<int>(r);
            if (f.rows[r].size() != f.rows.front().size())
                error(rowLine, "row " + std::to_string(r + 1) + " is " + std::to_string(f.rows[r].size()) +
                                   " wide, the first row " + std::to_string(f.rows.front().size()));
            for (char c : f.rows[r])
                if (!entry(c)) {
                    error(rowLine, std::string("character '") + c + "' is not in the palette");
                    // One message per row is enough; without the break, a mistyped colour would be
                    // reported for each of its pixels.
                    break;
                }
        }
        if (f.width() != frames_.front().width() || f.height() != frames_.front().height())
            error(f.line, "every frame of a sheet must have the size of the first");
    }
}

void PictureSource::checkPaletteUse() {
    for (const auto& e : palette_) {
        bool used = false;
        for (const Frame& f : frames_)
            for (const auto& row : f.rows)
                if (row.find(e.key) != std::string::npos) used = true;
        if (!used) error(e.line, std::string("colour '") + e.key + "' is never used");
    }
}

void PictureSource::checkColourSeparation() {
    for (std::size_t i = 0; i < palette_.size(); ++i)
        for (std::size_t j = i + 1; j < palette_.size(); ++j) {
            const Rgba a = palette_[i].colour, b = palette_[j].colour;
            // A fully transparent entry shows no colour, so its channels cannot clash with a
            // visible one.
            if (a.a == 0 || b.a == 0) continue;
            // Each pair is visited once and blamed on the later line. Two visible entries that
            // differ only in alpha are also too close, since alpha is left out of the comparison.
            if (!coloursDistinct(a, b))
                error(palette_[j].line, std::string("colour '") + palette_[j].key + "' is too close to '" +
                                            palette_[i].key + "' (they would merge into one)");
        }
}

// Also copes with a source that has errors: a row shorter than the frame or a character without a
// palette entry leaves those pixels as the new image had them.
PixelImage PictureSource::render(const Frame& frame) const {
    PixelImage out(frame.width(), frame.height());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width() && x < static_cast<int>(frame.rows[y].size()); ++x)
            if (const PaletteEntry* e = entry(frame.rows[y][x])) out.set(x, y, e->colour);
    return out;
}

}  // namespace pixelart
