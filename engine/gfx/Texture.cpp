/*
 * Owns a bitmap together with an id and a version that tell users when results derived from the
 * pixels are stale. The changes made here to pixels or filter bump the version, and the rectangle
 * queries empty their caches when they see a new one. Pixel getters and setters count y up from
 * the bottom row, whereas rectangles count rows down from the top, as the bitmap stores them.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Png.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Ids start at 1 and count up through the process, so two textures with the same name or pixels
// still differ.
std::uint64_t nextTextureId() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

Texture::Texture(int width, int height, std::string name) : Texture(Bitmap(width, height), std::move(name)) {}

Texture::Texture(Bitmap pixels, std::string name)
    : pixels_(std::move(pixels)), name_(std::move(name)), id_(nextTextureId()), alive_(std::make_shared<char>(0)) {}

std::shared_ptr<Texture> Texture::fromBitmap(Bitmap pixels, std::string name) {
  return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::loadPng(const std::string& path, std::string name) {
  auto bitmap = Png::load(path);
  // A failed load gives a null pointer, which callers must check.
  if (!bitmap) return nullptr;
  return fromBitmap(std::move(*bitmap), std::move(name));
}

void Texture::setFilter(FilterMode mode) {
  // Setting the same mode again returns early, so caches tied to the version survive.
  if (mode == filter_) return;
  filter_ = mode;
  bumpVersion();
}

std::vector<Color> Texture::getPixels() const {
  const int w = width(), h = height();
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    // Flips the row: with h = 4, y = 0 reads bitmap row 3, so the first colour returned is the
    // bottom-left pixel.
    const int row = h - 1 - y;
    for (int x = 0; x < w; ++x) out.push_back(toColor(pixels_.at(x, row)));
  }
  return out;
}

Color Texture::getPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return Color::clear();
  return toColor(pixels_.at(x, height() - 1 - y));
}

void Texture::setPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return;
  pixels_.set(x, height() - 1 - y, toRgba8(c));
  // Each call bumps the version, so queries mixed with single writes rescan every time;
  // setPixels() bumps once for the whole image.
  bumpVersion();
}

void Texture::setPixels(const std::vector<Color>& pixels) {
  const int w = width(), h = height();
  // Checked before the first write, so a wrong count leaves both pixels and version unchanged.
  if (pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {
    Log::error("texture " + name_ + ": setPixels got " + std::to_string(pixels.size()) + " colours for " +
               std::to_string(w) + " x " + std::to_string(h) + " pixels; ignored");
    return;
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels_.set(x, h - 1 - y, toRgba8(pixels[static_cast<std::size_t>(y * w + x)]));
  }
  bumpVersion();
}

// The new bitmap may have another size; id and name stay the same, so only the version shows the
// change.
void Texture::replace(Bitmap pixels) {
  pixels_ = std::move(pixels);
  bumpVersion();
}

bool Texture::savePng(const std::string& path) const { return Png::save(pixels_, path); }

Texture::Alphas Texture::alphasOf(const PixelRect& rect) const {
  // Clearing must come before the lookup, or an answer for the old pixels would be returned.
  if (alphaRectsVersion_ != version_) {
    alphaRects_.clear();
    alphaRectsVersion_ = version_;
  }
  const auto key = std::make_tuple(rect.x, rect.y, rect.w, rect.h);
  if (auto it = alphaRects_.find(key); it != alphaRects_.end()) return it->second;
  const bool inside = !rect.empty() && rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= pixels_.width() &&
                      rect.y + rect.h <= pixels_.height();
  // An empty rectangle, or one reaching outside the bitmap, skips the scan and is neither opaque
  // nor partial. Pixels of alpha 0 and 255 together also give false for both, since partial needs
  // a value in between.
  Alphas found{inside, false};
  for (int row = rect.y; inside && row < rect.y + rect.h; ++row)
    for (int x = rect.x; x < rect.x + rect.w; ++x) {
      const std::uint8_t a = pixels_.at(x, row).a;
      found.opaque = found.opaque && a == 255;
      found.partial = found.partial || (a != 0 && a != 255);
    }
  alphaRects_.emplace(key, found);
  return found;
}

bool Texture::isOpaque(const PixelRect& rect) const { return alphasOf(rect).opaque; }

bool Texture::hasPartialAlpha(const PixelRect& rect) const { return alphasOf(rect).partial; }

std::optional<Rgba8> Texture::uniformColour(const PixelRect& rect) const {
  if (uniformRectsVersion_ != version_) {
    uniformRects_.clear();
    uniformRectsVersion_ = version_;
  }
  const auto key = std::make_tuple(rect.x, rect.y, rect.w, rect.h);
  if (auto it = uniformRects_.find(key); it != uniformRects_.end()) return it->second;
  std::optional<Rgba8> colour;
  if (!rect.empty() && rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= pixels_.width() && rect.y + rect.h <= pixels_.height()) {
    colour = pixels_.at(rect.x, rect.y);
    // Both loops test colour because the first mismatch resets it, and comparing with *colour
    // after that would read an empty optional.
    for (int row = rect.y; colour && row < rect.y + rect.h; ++row)
      for (int x = rect.x; colour && x < rect.x + rect.w; ++x)
        if (!(pixels_.at(x, row) == *colour)) colour.reset();
  }
  // The empty result is stored too, so a rectangle of mixed colours is not scanned again for this
  // version.
  uniformRects_.emplace(key, colour);
  return colour;
}

}  // namespace engine
