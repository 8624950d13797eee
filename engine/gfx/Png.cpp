// SDL2_image backend of Png. SDL surfaces never leave this file.
#include "engine/gfx/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes ownership of the loaded surface and frees it on every return. Null is accepted and means
// the load failed, so callers pass SDL_image's result straight in and the error is logged here.
std::optional<Bitmap> fromSurface(SDL_Surface* loaded, const std::string& what) {
  SurfacePtr owned(loaded);
  if (!owned) {
    Log::error("picture " + what + " could not be read: " + SDL_GetError());
    return std::nullopt;
  }
  // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, whatever layout the file
  // had.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Log::error("picture " + what + " could not be converted to RGBA: " + SDL_GetError());
    return std::nullopt;
  }
  Bitmap bitmap(rgba->w, rgba->h);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  for (int row = 0; row < rgba->h; ++row) {
    // Rows are copied singly because a surface's pitch may include padding: a picture 3 pixels
    // wide has 12 bytes of pixels per row, yet its rows may start 16 bytes apart.
    std::memcpy(bitmap.bytes().data() + row * rowBytes, src + static_cast<std::size_t>(row) * rgba->pitch, rowBytes);
  }
  return bitmap;
}

// Wraps the bitmap in a surface, converts that if another format is asked for, and writes it. The
// bitmap must stay unchanged until this returns.
bool saveSurface(const Bitmap& bitmap, const std::string& path, Uint32 format) {
  if (bitmap.empty()) {
    Log::error("PNG " + path + " not written: the picture is empty");
    return false;
  }
  // The bitmap's bytes are borrowed, not copied, for the RGBA case.
  SurfacePtr rgba(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes().data()), bitmap.width(),
                                                     bitmap.height(), 32, bitmap.width() * 4, SDL_PIXELFORMAT_RGBA32));
  if (!rgba) {
    Log::error("PNG " + path + " not written: " + SDL_GetError());
    return false;
  }
  // Stays null unless a conversion is needed; toWrite only points at whichever surface is to be
  // written, while the two owners keep them alive through the save.
  SurfacePtr out;
  SDL_Surface* toWrite = rgba.get();
  if (format != SDL_PIXELFORMAT_RGBA32) {
    out.reset(SDL_ConvertSurfaceFormat(rgba.get(), format, 0));
    if (!out) {
      Log::error("PNG " + path + " not written: " + SDL_GetError());
      return false;
    }
    toWrite = out.get();
  }
  if (IMG_SavePNG(toWrite, path.c_str()) != 0) {
    Log::error("PNG " + path + " not written: " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

std::optional<Bitmap> Png::load(const std::string& path) { return fromSurface(IMG_Load(path.c_str()), path); }

std::optional<Bitmap> Png::decode(std::span<const std::uint8_t> bytes, const std::string& what) {
  if (bytes.empty()) {
    Log::error("picture " + what + " could not be read: no data");
    return std::nullopt;
  }
  // The stream reads the caller's bytes in place, which is enough because decoding finishes before
  // this function returns.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, also when decoding fails.
  return fromSurface(IMG_Load_RW(rw, 1), what);
}

bool Png::save(const Bitmap& bitmap, const std::string& path) { return saveSurface(bitmap, path, SDL_PIXELFORMAT_RGBA32); }

bool Png::saveRgb(const Bitmap& bitmap, const std::string& path) { return saveSurface(bitmap, path, SDL_PIXELFORMAT_RGB24); }

}  // namespace engine
