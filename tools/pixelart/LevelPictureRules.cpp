/*
 * Checks a parsed source against the limits for level pictures and measures the visible part of an
 * image. Broken rules are gathered so that one run reports several, except where a source is
 * unusable or holds more than one picture, which ends the check early.
 */
#include "tools/pixelart/LevelPictureRules.h"

#include <algorithm>

namespace pixelart {

std::vector<std::string> LevelPictureRules::check(const PictureSource& source, const std::string& name) {
    std::vector<std::string> problems;
    auto problem = [&](const std::string& text) { problems.push_back(name + ": " + text); };
    if (!source.ok()) {
        // The parser's messages already carry their origin and line, so they are passed on without
        // the name prefix.
        problems = source.errors();
        return problems;
    }
    if (source.isSheet() || source.frames().size() != 1) {
        problem("a level picture is one picture, not a sheet");
        return problems;
    }
    if (source.scale() != 1) problem("a level picture is drawn at scale 1 (one pixel per cell)");
    if (source.border() || source.pixelsPerUnit()) problem("a level picture takes no sprite settings");
    const Frame& f = source.frames().front();
    if (f.width() < kMinSide || f.width() > kMaxSide || f.height() < kMinSide || f.height() > kMaxSide)
        problem("size " + std::to_string(f.width()) + " x " + std::to_string(f.height()) + " is outside " +
                std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) + " pixels a side");
    // Counts palette entries, not pixels. This matches the colours drawn because the parser
    // rejects entries that no grid uses; fully transparent ones do not count.
    int visible = 0;
    for (const auto& e : source.palette()) {
        if (e.colour.a != 0 && e.colour.a != 255)
            problem(std::string("colour '") + e.key + "' is half transparent; use alpha 0 or 255 only");
        if (e.colour.a != 0) ++visible;
    }
    if (visible < kMinColours || visible > kMaxColours)
        problem(std::to_string(visible) + " colours; a level picture has " + std::to_string(kMinColours) + " to " +
                std::to_string(kMaxColours));
    return problems;
}

PixelBounds LevelPictureRules::visibleBounds(const PixelImage& image) {
    // The limits start inside out, so the first visible pixel sets all four. If none is found,
    // maxX stays -1 and the result is the empty box. Visible columns 3 to 5 give x 3 and w 3.
    int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.at(x, y).a > 0) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace pixelart
