#pragma once
// Turns UTF-8 text into a texture: one font (found through FontLocator, Chinese capable), a size
// in pixels, horizontal alignment of the lines inside the block, and wrapping at a width in
// pixels (see TextLayout for the break rules). The glyphs come out white on transparent, so the
// caller's draw tint gives them their colour exactly (white x tint = tint); colour is therefore
// not part of the cache key, and one texture serves every colour of the same text.
//
// Results are cached by (text, size, alignment, wrapping width, line spacing), the least recently
// used dropped past a fixed count. Without any font, render() gives empty images and one log line
// was written when the font was looked for. SDL2_ttf stays inside the .cpp.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/FontLocator.h"
#include "engine/gfx/Texture.h"

namespace engine {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct TextStyle {
  int sizePx = 32;            // font size in pixels (1..512)
  TextAlign align = TextAlign::Left;
  int wrapWidth = 0;          // pixels; 0 = lines break only at '\n'
  float lineSpacing = 1.0f;   // multiple of the font's own line distance
  bool operator==(const TextStyle&) const = default;
};

struct TextImage {
  std::shared_ptr<Texture> texture;  // null for empty text or without a font
  int width = 0;                     // block size in pixels (the texture's size)
  int height = 0;
  int lineHeight = 0;                // distance between two baselines, pixels
  int lineCount = 0;
};

class TextRasterizer {
 public:
  static constexpr std::size_t kCacheLimit = 512;

  // Uses the given font file; with no file, text renders empty.
  explicit TextRasterizer(std::optional<FontFile> font);
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // The process-wide rasteriser over FontLocator::cjkFont(), made on first use.
  static TextRasterizer& shared();

  bool hasFont() const;
  TextImage render(std::string_view text, const TextStyle& style);
  // Block size the text would have, without rasterising it.
  TextImage measure(std::string_view text, const TextStyle& style);
  // Pixel width of one line of text at a size (no wrapping).
  int lineWidth(std::string_view line, int sizePx);

  std::size_t cacheSize() const;
  void clearCache();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
