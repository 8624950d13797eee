/*
 * Composes a page of labelled pictures in two passes. The first finds the largest magnified
 * picture and the widest label, which fix one cell size for the page; the second places each
 * picture in its cell, row by row. Within a cell the checkerboard is drawn before the picture, so
 * that it can show through transparent pixels.
 */
#include "tools/pixelart/ContactSheet.h"

#include <algorithm>

#include "tools/pixelart/TinyFont.h"

namespace pixelart {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelScale = 2;
constexpr int kChecker = 8;
constexpr Rgba kPage{70, 74, 82, 255};
constexpr Rgba kCheckLight{214, 214, 214, 255};
constexpr Rgba kCheckDark{190, 190, 190, 255};
constexpr Rgba kLabel{250, 250, 250, 255};

// The pattern is counted from the picture's own corner, so each one starts with a light square
// wherever it sits on the page.
void drawChecker(PixelImage& page, int x, int y, int w, int h) {
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            page.set(x + xx, y + yy, ((xx / kChecker + yy / kChecker) % 2) ? kCheckDark : kCheckLight);
}

}  // namespace

PixelImage ContactSheet::compose(const std::vector<NamedPicture>& pictures, int magnify, int columns) {
    // Nothing to lay out, or a count below 1, gives an empty image; this also keeps cols above
    // zero for the division below.
    if (pictures.empty() || columns < 1 || magnify < 1) return {};
    int boxW = 0, boxH = 0, labelW = 0;
    for (const auto& p : pictures) {
        boxW = std::max(boxW, p.image.width() * magnify);
        boxH = std::max(boxH, p.image.height() * magnify);
        labelW = std::max(labelW, TinyFont::width(p.name, kLabelScale));
    }
    boxW = std::max(boxW, labelW);
    const int labelH = TinyFont::kGlyphH * kLabelScale;
    const int cellW = boxW + kMargin;
    const int cellH = boxH + labelH + 2 * kMargin;
    const int count = static_cast<int>(pictures.size());
    const int cols = std::min(columns, count);
    // Rounds up: 5 pictures in 3 columns need 2 rows.
    const int rows = (count + cols - 1) / cols;
    // Each cell carries its margin on the right and below, so one more is added for the left and
    // top edges.
    PixelImage page(cols * cellW + kMargin, rows * cellH + kMargin, kPage);
    for (int i = 0; i < count; ++i) {
        const auto& p = pictures[static_cast<std::size_t>(i)];
        const int cx = kMargin + (i % cols) * cellW;
        const int cy = kMargin + (i / cols) * cellH;
        const int w = p.image.width() * magnify, h = p.image.height() * magnify;
        const int px = cx + (boxW - w) / 2, py = cy + (boxH - h);  // pictures stand on a common base line
        drawChecker(page, px, py, w, h);
        page.blit(p.image, px, py, magnify);
        TinyFont::draw(page, p.name, cx + (boxW - TinyFont::width(p.name, kLabelScale)) / 2, cy + boxH + kMargin / 2,
                       kLabelScale, kLabel);
    }
    return page;
}

}  // namespace pixelart
