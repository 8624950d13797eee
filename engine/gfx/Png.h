#pragma once
// PNG files to and from Bitmaps, through SDL2_image. A picture that cannot be read (missing,
// damaged, not a picture) gives one log line naming the file and the reason, and no value;
// nothing here throws. Other picture formats SDL2_image knows are read too, but only PNG is written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/gfx/Bitmap.h"

namespace engine {

class Png {
 public:
  // Reads a picture file into RGBA8, top row first.
  static std::optional<Bitmap> load(const std::string& path);
  // Decodes a picture held in memory; `what` names it in the log line of a failure.
  static std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes, const std::string& what);
  // Writes an RGBA PNG, replacing any file at path. False (and one log line) when it fails.
  static bool save(const Bitmap& bitmap, const std::string& path);
  // Writes an RGB PNG without an alpha channel (alpha is dropped, not blended).
  static bool saveRgb(const Bitmap& bitmap, const std::string& path);
};

}  // namespace engine
