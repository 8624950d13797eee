// PixelImage: an 8-bit RGBA picture in memory, top row first (the order PNG files use).
// It is a plain pixel buffer for the asset tools; it knows nothing of palettes or files.
#pragma once

#include <cstdint>
#include <vector>

namespace pixelart {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Row 0 is the top row. Reads outside the picture give transparent black;
    // writes outside it are ignored, so drawing code need not clip.
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);

    // Copies `source` with its top-left corner at (x, y), every pixel magnified
    // `scale` times; transparent source pixels leave the destination as it is.
    void blit(const PixelImage& source, int x, int y, int scale = 1);

    // The same picture with every pixel repeated `scale` times in each direction.
    PixelImage scaled(int scale) const;

    const std::vector<std::uint8_t>& bytes() const { return rgba_; }
    std::vector<std::uint8_t>& bytes() { return rgba_; }

    friend bool operator==(const PixelImage&, const PixelImage&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace pixelart
