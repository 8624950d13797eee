// ContactSheet: lays out named pictures on one page for review, each magnified
// with its name under it, on a checkerboard that shows the transparent pixels.
// It only composes an image; the caller decides which pictures and where to save.
#pragma once

#include <string>
#include <vector>

#include "tools/pixelart/PixelImage.h"

namespace pixelart {

struct NamedPicture {
    std::string name;
    PixelImage image;
};

class ContactSheet {
public:
    static PixelImage compose(const std::vector<NamedPicture>& pictures, int magnify, int columns);
};

}  // namespace pixelart
