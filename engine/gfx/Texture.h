#pragma once
// A picture the renderer can draw: RGBA8 pixels with a name, a sampling filter and an identity.
// Textures are shared by std::shared_ptr; sprites and renderers refer to them. Every pixel change
// bumps version(), which tells a backend to upload its copy again. A backend keeps its copy only
// while the Texture lives.
//
// Two orientations meet here. Storage (bitmap()) is top row first, like picture files. The float
// read-back (getPixels, getPixel, setPixel) is bottom row first: pixel (x, y) is element
// y * width + x and y = 0 is the picture's bottom row, the convention the puzzle code reads
// pictures in.
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

class Texture {
 public:
  // A width x height texture of transparent black.
  Texture(int width, int height, std::string name = {});
  explicit Texture(Bitmap pixels, std::string name = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> fromBitmap(Bitmap pixels, std::string name = {});
  // Reads a PNG file; null (after one log line naming the file) when it cannot be read.
  static std::shared_ptr<Texture> loadPng(const std::string& path, std::string name = {});

  int width() const { return pixels_.width(); }
  int height() const { return pixels_.height(); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  FilterMode filter() const { return filter_; }
  void setFilter(FilterMode mode);

  // --- float read-back, bottom row first ------------------------------------------------------
  // Every pixel as RGBA floats 0..1 (byte / 255), element y * width + x, y = 0 the bottom row.
  std::vector<Color> getPixels() const;
  // One pixel in the same orientation; transparent black outside the picture.
  Color getPixel(int x, int y) const;
  void setPixel(int x, int y, Color c);
  // Replaces every pixel; `pixels` must hold width * height colours, bottom row first
  // (a wrong count is logged and ignored).
  void setPixels(const std::vector<Color>& pixels);

  // --- raw storage, top row first ---------------------------------------------------------------
  const Bitmap& bitmap() const { return pixels_; }
  void replace(Bitmap pixels);
  bool savePng(const std::string& path) const;

  // Unique for the life of the process; never reused.
  std::uint64_t id() const { return id_; }
  // Grows by one with every change of pixels or filter.
  std::uint64_t version() const { return version_; }

  // True when no pixel of the rectangle (top-left origin, as sprites measure it) is see-through:
  // every alpha 255. Each rectangle asked for is found once per version of the pixels; pixels
  // outside the picture count as see-through.
  bool isOpaque(const PixelRect& rect) const;
  // True when some pixel of the rectangle (inside the picture) is partly see-through: an alpha
  // neither 0 nor 255. Found with isOpaque, once per version and rectangle.
  bool hasPartialAlpha(const PixelRect& rect) const;
  // The one colour of every pixel of `rect`, when they all have the same (none for a rectangle
  // of several colours or reaching outside the texture). Found once per version and rectangle.
  std::optional<Rgba8> uniformColour(const PixelRect& rect) const;

  // Backends hold a weak reference to this token to learn when the texture is gone.
  std::weak_ptr<const void> lifeToken() const { return alive_; }

 private:
  // A change of pixels or filter: backends upload again, and the screen is drawn again.
  void bumpVersion() {
    ++version_;
    SceneChanges::mark();
  }

  Bitmap pixels_;
  std::string name_;
  FilterMode filter_ = FilterMode::Linear;
  std::uint64_t id_;
  std::uint64_t version_ = 1;
  std::shared_ptr<const void> alive_;
  struct Alphas {
    bool opaque;   // every alpha 255, the rectangle inside the picture
    bool partial;  // some alpha neither 0 nor 255
  };
  Alphas alphasOf(const PixelRect& rect) const;
  mutable std::uint64_t alphaRectsVersion_ = 0;
  mutable std::map<std::tuple<int, int, int, int>, Alphas> alphaRects_;
  mutable std::uint64_t uniformRectsVersion_ = 0;
  mutable std::map<std::tuple<int, int, int, int>, std::optional<Rgba8>> uniformRects_;
};

}  // namespace engine
