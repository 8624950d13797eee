/*
 * Keeps a picture as one byte array, row after row, four bytes per pixel in r, g, b, a order. Only
 * at and set check bounds. fillRect paints through set, and blit and scaled paint through
 * fillRect, so a shape that crosses an edge is clipped pixel by pixel.
 */
#include "tools/pixelart/PixelImage.h"

#include <cstddef>

namespace pixelart {

// A negative size becomes 0, which leaves the buffer empty.
PixelImage::PixelImage(int width, int height, Rgba fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {
    rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        rgba_[i] = fill.r;
        rgba_[i + 1] = fill.g;
        rgba_[i + 2] = fill.b;
        rgba_[i + 3] = fill.a;
    }
}

Rgba PixelImage::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // In a picture 3 wide, pixel (1, 1) starts at byte (1 * 3 + 1) * 4 = 16.
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {rgba_[i], rgba_[i + 1], rgba_[i + 2], rgba_[i + 3]};
}

void PixelImage::set(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    rgba_[i] = colour.r;
    rgba_[i + 1] = colour.g;
    rgba_[i + 2] = colour.b;
    rgba_[i + 3] = colour.a;
}

void PixelImage::fillRect(int x, int y, int w, int h, Rgba colour) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) set(xx, yy, colour);
}

void PixelImage::blit(const PixelImage& source, int x, int y, int scale) {
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx) {
            const Rgba c = source.at(sx, sy);
            // Only alpha 0 is skipped; a half-transparent pixel replaces the target pixel without
            // blending.
            if (c.a == 0) continue;
            fillRect(x + sx * scale, y + sy * scale, scale, scale, c);
        }
}

PixelImage PixelImage::scaled(int scale) const {
    if (scale <= 1) return *this;
    PixelImage out(width_ * scale, height_ * scale);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.fillRect(x * scale, y * scale, scale, scale, at(x, y));
    return out;
}

}  // namespace pixelart
