// PngFile: reads and writes 8-bit RGBA PNG files with libpng. Written files carry
// only the image chunks (no time stamp, text or colour-space chunks), so the same
// picture always gives the same bytes and the committed files stay small.
#pragma once

#include <string>

#include "tools/pixelart/PixelImage.h"

namespace pixelart {

class PngFile {
public:
    // Returns "" on success, else a message naming the file and the failure.
    static std::string write(const std::string& path, const PixelImage& image);

    // Any PNG is converted to 8-bit RGBA. On failure `error` is set and the result is empty.
    static PixelImage read(const std::string& path, std::string& error);
};

}  // namespace pixelart
