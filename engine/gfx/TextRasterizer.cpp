// SDL2_ttf backend of TextRasterizer.
#include "engine/gfx/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <map>
#include <unordered_map>

#include "engine/gfx/TextLayout.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

int clampSize(int px) { return std::clamp(px, 1, 512); }

// Builds the cache key with the numbers ahead of the text: none of them can contain '|', so a '|'
// inside the text cannot make two different requests look alike. "Hi" at size 32, centred, wrapped
// at 200 with spacing 1 gives "32|1|200|1.000000|Hi".
std::string cacheKey(std::string_view text, const TextStyle& s) {
  std::string key;
  key.reserve(text.size() + 32);
  key += std::to_string(s.sizePx);
  key += '|';
  key += std::to_string(static_cast<int>(s.align));
  key += '|';
  key += std::to_string(s.wrapWidth);
  key += '|';
  key += std::to_string(s.lineSpacing);
  key += '|';
  key += text;
  return key;
}

// Copies a white-on-transparent line onto the block, keeping the stronger coverage where lines
// overlap (tight line spacing).
void blitLine(SDL_Surface* line, Bitmap& block, int x0, int y0) {
  // RGBA32 fixes the byte order in memory as R, G, B, A on every platform, which is why alpha is
  // read at offset 3 below. The caller still owns and frees the original line.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(line, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    const int by = y0 + y;
    if (by < 0 || by >= block.height()) continue;
    for (int x = 0; x < rgba->w; ++x) {
      const int bx = x0 + x;
      if (bx < 0 || bx >= block.width()) continue;
      // Rows are stepped by pitch, not by width * 4, because a surface may pad its rows.
      const std::uint8_t a = src[static_cast<std::size_t>(y) * rgba->pitch + static_cast<std::size_t>(x) * 4 + 3];
      if (a == 0) continue;
      const Rgba8 old = block.at(bx, by);
      block.set(bx, by, {255, 255, 255, std::max(old.a, a)});
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

}  // namespace

// Holds the open fonts and the cache of finished images. The cache and the order list hold the
// same keys, and every entry's pos points at its own node in the list, so both must change
// together.
struct TextRasterizer::Impl {
  std::optional<FontFile> file;
  bool ttfReady = false;
  std::map<int, TTF_Font*> fonts;  // by pixel size
  std::list<std::string> order;    // most recently used first
  struct Entry {
    TextImage image;
    std::list<std::string>::iterator pos;
  };
  std::unordered_map<std::string, Entry> cache;

  ~Impl() {
    // Fonts have to be closed before TTF_Quit, while the library is still running.
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (ttfReady) TTF_Quit();  // TTF_Init/TTF_Quit are reference counted
  }

  // Opens each size once and keeps it; the pointer belongs to the fonts map and callers must not
  // close it. Null means no text can be drawn.
  TTF_Font* font(int sizePx) {
    if (!file || !ttfReady) return nullptr;
    sizePx = clampSize(sizePx);
    if (auto it = fonts.find(sizePx); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(file->path.c_str(), sizePx, file->faceIndex);
    if (!f) {
      Log::error("text: font " + file->path + " could not be opened: " + TTF_GetError());
      // Also turns hasFont() false and stops sizes already open from being handed out, since the
      // file is checked before the map.
      file.reset();  // one message, then no more attempts
      return nullptr;
    }
    fonts[sizePx] = f;
    return f;
  }

  int width(TTF_Font* f, std::string_view line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    // A string_view need not end in a zero byte, which SDL_ttf requires, hence the copy.
    const std::string s(line);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
  }

  // Shared by measure() and rasterise(), so both agree on the block size. The lines are handed
  // over only when linesOut is given.
  TextImage layout(std::string_view text, const TextStyle& style, std::vector<std::string>* linesOut) {
    TextImage img;
    TTF_Font* f = font(style.sizePx);
    if (!f || text.empty()) return img;
    auto lines = TextLayout::breakLines(text, style.wrapWidth, [&](std::string_view s) { return width(f, s); });
    // At least one pixel, so that a zero or negative spacing still moves each line down.
    const int skip = std::max(1, static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(f)) * style.lineSpacing)));
    img.lineHeight = skip;
    img.lineCount = static_cast<int>(lines.size());
    for (const auto& l : lines) img.width = std::max(img.width, width(f, l));
    // The last line takes the full font height instead of a skip: three lines with a skip of 60
    // and a font height of 38 give 60 * 2 + 38 = 158.
    img.height = skip * (img.lineCount - 1) + TTF_FontHeight(f);
    if (linesOut) *linesOut = std::move(lines);
    return img;
  }

  TextImage rasterise(std::string_view text, const TextStyle& style) {
    std::vector<std::string> lines;
    TextImage img = layout(text, style, &lines);
    // Text whose lines all measure 0 wide ends here, keeping its line count and height but without
    // a texture.
    if (img.width <= 0 || img.height <= 0) return img;
    TTF_Font* f = font(style.sizePx);
    // The empty area is transparent white, not black, so filtering at glyph edges does not darken
    // them.
    Bitmap block(img.width, img.height, Rgba8{255, 255, 255, 0});
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // An empty line has nothing to render but keeps its place, because y comes from the line's
      // index.
      if (lines[i].empty()) continue;
      SDL_Surface* s = TTF_RenderUTF8_Blended(f, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) continue;
      const int w = width(f, lines[i]);
      int x = 0;
      // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when aligned right.
      if (style.align == TextAlign::Center) x = (img.width - w) / 2;
      if (style.align == TextAlign::Right) x = img.width - w;
      blitLine(s, block, x, static_cast<int>(i) * img.lineHeight);
      SDL_FreeSurface(s);
    }
    img.texture = Texture::fromBitmap(std::move(block), std::string(text));
    return img;
  }

  // The key must not be in the cache yet, or its older node would stay behind in the list;
  // render() calls this only after a miss.
  void remember(const std::string& key, const TextImage& img) {
    order.push_front(key);
    cache[key] = Entry{img, order.begin()};
    while (cache.size() > kCacheLimit) {
      // The list's string is needed for the lookup, so the entry goes before the node. Images
      // already handed out keep their texture alive through their own pointer.
      cache.erase(order.back());
      order.pop_back();
    }
  }
};

TextRasterizer::TextRasterizer(std::optional<FontFile> font) : impl_(std::make_unique<Impl>()) {
  impl_->file = std::move(font);
  if (TTF_Init() != 0) {
    Log::error(std::string("text: SDL_ttf could not start: ") + TTF_GetError());
    return;
  }
  impl_->ttfReady = true;
}

// Defaulted here because unique_ptr needs the complete Impl to destroy it.
TextRasterizer::~TextRasterizer() = default;

TextRasterizer& TextRasterizer::shared() {
  static TextRasterizer instance(FontLocator::cjkFont());
  return instance;
}

bool TextRasterizer::hasFont() const { return impl_->file.has_value() && impl_->ttfReady; }

TextImage TextRasterizer::render(std::string_view text, const TextStyle& style) {
  const std::string key = cacheKey(text, style);
  if (auto it = impl_->cache.find(key); it != impl_->cache.end()) {
    // splice moves the node without copying it, so the stored iterator stays valid.
    impl_->order.splice(impl_->order.begin(), impl_->order, it->second.pos);
    return it->second.image;
  }
  TextImage img = impl_->rasterise(text, style);
  // Empty images are remembered too and count towards the limit.
  impl_->remember(key, img);
  return img;
}

// Bypasses the cache, so the lines are broken and measured again on every call.
TextImage TextRasterizer::measure(std::string_view text, const TextStyle& style) {
  return impl_->layout(text, style, nullptr);
}

int TextRasterizer::lineWidth(std::string_view line, int sizePx) {
  TTF_Font* f = impl_->font(sizePx);
  return f ? impl_->width(f, line) : 0;
}

std::size_t TextRasterizer::cacheSize() const { return impl_->cache.size(); }

void TextRasterizer::clearCache() {
  impl_->cache.clear();
  impl_->order.clear();
}

}  // namespace engine
