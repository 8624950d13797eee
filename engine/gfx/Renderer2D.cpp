// SDL_Renderer backend of Renderer2D, for both a window and an offscreen software surface.
#include "engine/gfx/Renderer2D.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/gfx/Png.h"
#include "engine/gfx/detail/DrawList.h"
#include "engine/gfx/detail/SubBufferCopy.h"
#include "engine/gfx/detail/SdlRenderer.h"
#include "engine/gfx/detail/TintedBlend.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Backend copies of one engine Texture: the colour texture and, once asked for, its grey twin.
struct TextureCopy {
  std::weak_ptr<const void> life;
  std::uint64_t version = 0;
  SDL_Texture* colour = nullptr;
  SDL_Texture* grey = nullptr;
};

// A stretched copy of part of a texture, kept at one destination size.
struct ScaledCopy {
  std::uint64_t textureId = 0;
  PixelRect source;
  std::weak_ptr<const void> life;
  std::uint64_t version = 0;
  FilterMode filter = FilterMode::Linear;
  int width = 0, height = 0;            // the scaled size held
  int capacityW = 0, capacityH = 0;     // the backend texture's size (at least the scaled size)
  SDL_Texture* texture = nullptr;
  bool usedThisFrame = false;
};

Uint8 channel(float v) { return unitToByte(v); }

SDL_BlendMode toSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::None: return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha: break;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_FRect toSdl(const ScreenRect& r) { return {r.x, r.y, r.w, r.h}; }
SDL_Rect toSdl(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

SDL_Color toSdl(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_ScaleMode toSdl(FilterMode f) { return f == FilterMode::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear; }

using detail::DrawOp;
using detail::intersect;
using detail::OpPicture;

// How a texture is laid over what lies under it: colour and alpha modulation, and the blend.
struct CopyLook {
  SDL_Color mod{255, 255, 255, 255};
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
};

CopyLook lookOf(Color tint, float alphaScale, BlendMode blend) {
  return {{channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a * alphaScale)}, toSdl(blend)};
}

void applyLook(SDL_Texture* t, const CopyLook& look, SDL_ScaleMode scale) {
  SDL_SetTextureColorMod(t, look.mod.r, look.mod.g, look.mod.b);
  SDL_SetTextureAlphaMod(t, look.mod.a);
  SDL_SetTextureBlendMode(t, look.blend);
  SDL_SetTextureScaleMode(t, scale);
}

// The texel (counted from the source's first) that pixel `pixel` of a stretch of `texels` onto
// `pixels` takes without smoothing, as the software output's scaler steps: a 16.16 fixed-point
// step of texels per pixel, from half a step in.
int nearestTexel(int pixel, int texels, int pixels) {
  const std::uint64_t step = (static_cast<std::uint64_t>(texels) << 16) / static_cast<std::uint64_t>(pixels);
  return static_cast<int>((step / 2 + static_cast<std::uint64_t>(pixel) * step) >> 16);
}

// Rec. 601 luma, the usual "grey" of a colour picture.
Uint8 luma(Uint8 r, Uint8 g, Uint8 b) {
  return static_cast<Uint8>(std::lround(0.299f * static_cast<float>(r) + 0.587f * static_cast<float>(g) + 0.114f * static_cast<float>(b)));
}

// The backend picture of one DrawTarget.
struct TargetPicture {
  std::weak_ptr<const int> life;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  std::uint64_t composition = 0;  // names the picture drawn into it last
};

std::uint64_t nextRendererSerial() {
  static std::uint64_t serial = 0;
  return ++serial;
}

}  // namespace

struct Renderer2D::Impl {
  SDL_Renderer* renderer = nullptr;
  std::uint64_t serial = nextRendererSerial();  // names this renderer's targets; new after a resize
  std::unordered_map<std::uint64_t, TargetPicture> targets;
  std::uint64_t nextTargetId = 0;
  bool inTarget = false;
  std::vector<PixelRect> outputClips;  // the output's clip stack while a target is drawn into
  SDL_Surface* surface = nullptr;  // headless output; null for a window renderer
  std::unordered_map<std::uint64_t, TextureCopy> copies;
  std::vector<ScaledCopy> scaledCopies;
  SDL_Texture* partScratch = nullptr;  // parts of nearest-sampled stretches, see nearestPartOf
  int partScratchW = 0, partScratchH = 0;
  std::vector<PixelRect> clips;
  bool keepScaledCopies = true;
  bool software = false;  // an SDL software renderer: the only backend kept scaled copies help
  std::uint64_t compositions = 0;

  // The kept frame: draws onto the output are recorded during a frame and made when it is
  // shown, into a picture of the output's size that is kept between frames: a target copied
  // onto the output whole (Picture), or the window's own back buffer, shown where it changed
  // (InPlace). Only the pixels that can differ from the last frame shown are drawn again (see
  // DrawList).
  FrameKeeping keeping = FrameKeeping::None;
  std::unique_ptr<detail::SubBufferCopy> subBuffer;  // a window's, where its system has one
  std::vector<DrawOp> frameOps, shownOps;
  bool framePending = false;  // ops recorded since the kept picture was last brought up to date
  bool keptValid = false;     // the kept picture shows shownOps
  SDL_Texture* kept = nullptr;  // Picture only
  int keptW = 0, keptH = 0;
  PixelRect lastRedrawn;
  PixelRect unshown;  // InPlace: drawn into the back buffer, not yet shown
  int shownW = 0, shownH = 0;  // InPlace: the window's size when it was last shown
  // Backend textures let go while recorded ops may still draw them: freed once the frame is shown.
  std::vector<SDL_Texture*> retired;

  ~Impl() { destroyAll(); }

  void destroyAll() {
    forgetFrame();
    freeTargets([](const TargetPicture&) { return true; });
    serial = nextRendererSerial();
    freeCopies();
    freeScaledCopies([](const ScaledCopy&) { return true; });
    if (partScratch) SDL_DestroyTexture(partScratch);
    partScratch = nullptr;
    partScratchW = partScratchH = 0;
    freeRetired();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    renderer = nullptr;
    surface = nullptr;
  }

  // Drops the kept picture and every recorded op.
  void forgetFrame() {
    frameOps.clear();
    shownOps.clear();
    framePending = keptValid = false;
    unshown = {};
    if (kept) SDL_DestroyTexture(kept);
    kept = nullptr;
    keptW = keptH = 0;
    freeRetired();
  }

  void freeRetired() {
    for (SDL_Texture* t : retired) SDL_DestroyTexture(t);
    retired.clear();
  }

  // Frees a backend texture now, or once the frame is shown when recorded ops may draw it.
  void release(SDL_Texture* t) {
    if (!t) return;
    if (keeping != FrameKeeping::None) {
      retired.push_back(t);
    } else {
      SDL_DestroyTexture(t);
    }
  }

  template <typename Pred>
  void freeTargets(Pred&& drop) {
    for (auto it = targets.begin(); it != targets.end();) {
      if (drop(it->second)) {
        release(it->second.texture);
        it = targets.erase(it);
      } else {
        ++it;
      }
    }
  }

  SDL_Texture* targetOf(std::uint64_t rendererSerial, std::uint64_t id) const {
    if (rendererSerial != serial) return nullptr;
    auto it = targets.find(id);
    return it == targets.end() ? nullptr : it->second.texture;
  }

  void freeCopies() {
    for (auto& [id, copy] : copies) freeCopy(copy);
    copies.clear();
  }

  void freeCopy(TextureCopy& copy) {
    release(copy.colour);
    release(copy.grey);
    copy.colour = copy.grey = nullptr;
  }

  bool makeHeadless(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
      Log::error(std::string("headless renderer: no offscreen surface: ") + SDL_GetError());
      return false;
    }
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
      Log::error(std::string("headless renderer: no software renderer: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    software = true;
    return true;
  }

  SDL_Texture* upload(const Bitmap& pixels, FilterMode filter) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       std::max(pixels.width(), 1), std::max(pixels.height(), 1));
    if (!t) {
      Log::error(std::string("renderer: texture upload failed: ") + SDL_GetError());
      return nullptr;
    }
    if (!pixels.empty()) SDL_UpdateTexture(t, nullptr, pixels.bytes().data(), pixels.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == FilterMode::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
  }

  TextureCopy* copyOf(const Texture& texture) {
    TextureCopy& copy = copies[texture.id()];
    if (copy.colour && copy.version == texture.version()) return &copy;
    freeCopy(copy);
    copy.life = texture.lifeToken();
    copy.version = texture.version();
    copy.colour = upload(texture.bitmap(), texture.filter());
    return copy.colour ? &copy : nullptr;
  }

  SDL_Texture* greyOf(const Texture& texture, TextureCopy& copy) {
    if (copy.grey) return copy.grey;
    Bitmap grey = texture.bitmap();
    auto& b = grey.bytes();
    for (std::size_t i = 0; i + 3 < b.size(); i += 4) {
      const Uint8 l = luma(b[i], b[i + 1], b[i + 2]);
      b[i] = b[i + 1] = b[i + 2] = l;
    }
    copy.grey = upload(grey, texture.filter());
    return copy.grey;
  }

  bool isSoftware() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  template <typename Pred>
  void freeScaledCopies(Pred&& drop) {
    std::erase_if(scaledCopies, [&](ScaledCopy& c) {
      if (!drop(c)) return false;
      if (c.texture) SDL_DestroyTexture(c.texture);
      return true;
    });
  }

  // The software backend draws a stretched copy that reaches past the output's edges by scaling
  // the whole source into a scratch surface of the destination size, then blitting that
  // unscaled, on every draw. This does the same scaling once, with the same scaler, and keeps
  // the result while texture, source rectangle, filter and destination size stay the same; the
  // blit of the kept copy is then exactly the backend's own last step.
  SDL_Texture* scaledCopyOf(const Texture& texture, const PixelRect& source, int w, int h) {
    // One held at this size first; else one of the same area not drawn yet this frame, rescaled
    // (an area drawn at two sizes in a frame keeps a copy of each, instead of scaling every draw).
    const auto same = [&](const ScaledCopy& c) { return c.textureId == texture.id() && c.source == source; };
    auto it = std::find_if(scaledCopies.begin(), scaledCopies.end(),
                           [&](const ScaledCopy& c) { return same(c) && c.width == w && c.height == h; });
    if (it == scaledCopies.end())
      it = std::find_if(scaledCopies.begin(), scaledCopies.end(),
                        [&](const ScaledCopy& c) { return same(c) && !c.usedThisFrame; });
    if (it == scaledCopies.end()) {
      scaledCopies.push_back(ScaledCopy{texture.id(), source, texture.lifeToken()});
      it = scaledCopies.end() - 1;
    }
    ScaledCopy& c = *it;
    c.usedThisFrame = true;
    if (c.texture && c.version == texture.version() && c.filter == texture.filter() && c.width == w && c.height == h)
      return c.texture;
    if (!c.texture || c.capacityW < w || c.capacityH < h) {
      if (c.texture) SDL_DestroyTexture(c.texture);
      c.capacityW = std::max(w, c.capacityW);
      c.capacityH = std::max(h, c.capacityH);
      c.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, c.capacityW, c.capacityH);
      if (!c.texture) return nullptr;
    }
    c.width = c.height = 0;  // not valid until scaled below
    if (!scaleInto(c.texture, texture, source, w, h)) return nullptr;
    c.version = texture.version();
    c.filter = texture.filter();
    c.width = w;
    c.height = h;
    return c.texture;
  }

  static bool scaleInto(SDL_Texture* target, const Texture& texture, const PixelRect& source, int w, int h) {
    const Bitmap& pixels = texture.bitmap();
    if (pixels.empty()) return false;
    SDL_Rect area{0, 0, w, h};
    void* out = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(target, &area, &out, &pitch) != 0) return false;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    // The scaler only reads the source; SDL's surface type has no read-only form.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.bytes().data()),
                                                           pixels.width(), pixels.height(), 32, pixels.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    bool ok = false;
    if (to && from) {
      const SDL_Rect src = toSdl(source);
      ok = (texture.filter() == FilterMode::Nearest ? SDL_SoftStretch(from, &src, to, nullptr)
                                                    : SDL_SoftStretchLinear(from, &src, to, nullptr)) == 0;
    }
    if (from) SDL_FreeSurface(from);
    if (to) SDL_FreeSurface(to);
    SDL_UnlockTexture(target);
    return ok;
  }

  // Draws through a kept scaled copy when the backend would scale the whole destination into a
  // scratch surface anyway; false when this draw is not one of those (the caller draws plainly).
  bool drawScaledCopy(const Texture& texture, const PixelRect& source, const SDL_FRect& dest, const DrawOptions& o) {
    // Inside a drawing target the output surface is not the one drawn on.
    if (!keepScaledCopies || !software || inTarget || recording() || o.grayscale > 0.0f) return false;
    if (source.x < 0 || source.y < 0 || source.x + source.w > texture.width() || source.y + source.h > texture.height())
      return false;
    const SDL_Rect d = backendRect(dest);
    if (d.w <= 0 || d.h <= 0 || (d.w == source.w && d.h == source.h)) return false;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    const bool overhangs = d.x < 0 || d.y < 0 || d.x + d.w > outW || d.y + d.h > outH;
    const SDL_FRect output{0, 0, static_cast<float>(outW), static_cast<float>(outH)};
    if (!overhangs || !SDL_HasIntersectionF(&dest, &output)) return false;
    SDL_Texture* scaled = scaledCopyOf(texture, source, d.w, d.h);
    if (!scaled) return false;
    if (o.blend == BlendMode::Alpha && blendTinted(scaled, d, o.tint, outW, outH)) return true;
    setLook(scaled, o.tint, 1.0f, o.blend);
    const SDL_Rect whole{0, 0, d.w, d.h};
    SDL_RenderCopy(renderer, scaled, &whole, &d);
    return true;
  }

  // Some stretched draws are better scaled here, by the software output's own scaler, into a
  // kept copy drawn texel for pixel at whole pixels:
  // - into a drawing target of a GPU backend, a nearest-sampled area: the GPU sampling the
  //   stretch puts some pixel centres exactly on texel edges (18 pixels for 32 texels: centre 13
  //   falls on texel 24.0) and breaks those ties differently from quad to quad, so one of two
  //   equal neighbours drew a one-texel line two pixels wide; the copy has no ties;
  // - on the software output, a draw the clip cuts: the backend maps the clip back onto the
  //   source and rounds it again, so the part inside samples other texels than the same draw
  //   uncut (a one-texel cell's edge a pixel off); the copy is cut exactly. Uncut, the backend
  //   scales the same way by itself and draws as before. Left to the backend: an untinted alpha
  //   blend of nearest-sampled texels partly see-through, which the backend blends with other
  //   rounding when it stretches than when it copies texel for pixel.
  bool drawExactCopy(const Texture& texture, const PixelRect& source, const SDL_FRect& dest, const DrawOptions& o) {
    if (o.grayscale > 0.0f || recording()) return false;
    if (source.x < 0 || source.y < 0 || source.x + source.w > texture.width() || source.y + source.h > texture.height())
      return false;
    const SDL_Rect d = backendRect(dest);
    if (d.w <= 0 || d.h <= 0 || (d.w == source.w && d.h == source.h)) return false;
    const bool ties = !software && inTarget && texture.filter() == FilterMode::Nearest;
    const std::optional<PixelRect> clip = software ? clipCutting(d) : std::nullopt;
    const bool blendsAlike = !(o.blend == BlendMode::Alpha && texture.filter() == FilterMode::Nearest &&
                               untinted(o.tint) && texture.hasPartialAlpha(source));
    if (!ties && !(clip && blendsAlike)) return false;
    if (clip && clip->empty()) return true;  // wholly clipped away
    // A nearest-sampled draw the clip cuts: only the part inside is scaled.
    if (clip && texture.filter() == FilterMode::Nearest) {
      SDL_Texture* part = nearestPartOf(texture, source, d, *clip);
      if (!part) return false;
      setLook(part, o.tint, 1.0f, o.blend);
      const SDL_Rect from{0, 0, clip->w, clip->h}, to = toSdl(*clip);
      SDL_RenderCopy(renderer, part, &from, &to);
      return true;
    }
    SDL_Texture* scaled = scaledCopyOf(texture, source, d.w, d.h);
    if (!scaled) return false;
    setLook(scaled, o.tint, 1.0f, o.blend);
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeNearest);
    const SDL_Rect whole{0, 0, d.w, d.h};
    SDL_RenderCopy(renderer, scaled, &whole, &d);
    return true;
  }

  // The part `area` (output pixels) of `source` stretched onto `d` without smoothing, each pixel
  // the texel the software output's own scaler gives it for the whole of `d`, so that parts
  // made apart join into the whole stretch. In one scratch texture, reused by every such part.
  SDL_Texture* nearestPartOf(const Texture& texture, const PixelRect& source, const SDL_Rect& d, const PixelRect& area) {
    if (!partScratch || partScratchW < area.w || partScratchH < area.h) {
      if (partScratch) SDL_DestroyTexture(partScratch);
      partScratchW = std::max(area.w, partScratchW);
      partScratchH = std::max(area.h, partScratchH);
      partScratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, partScratchW, partScratchH);
      if (!partScratch) return nullptr;
      SDL_SetTextureScaleMode(partScratch, SDL_ScaleModeNearest);
    }
    const SDL_Rect part{0, 0, area.w, area.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(partScratch, &part, &pixels, &pitch) != 0) return nullptr;
    const Bitmap& from = texture.bitmap();
    const auto* texels = reinterpret_cast<const std::uint32_t*>(from.bytes().data());
    std::vector<int> columns(static_cast<std::size_t>(area.w));
    for (int x = 0; x < area.w; ++x) columns[x] = source.x + nearestTexel(area.x - d.x + x, source.w, d.w);
    auto* rows = static_cast<std::uint8_t*>(pixels);
    int previous = -1;
    for (int y = 0; y < area.h; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * pitch);
      const int texelRow = source.y + nearestTexel(area.y - d.y + y, source.h, d.h);
      if (texelRow == previous) {
        std::memcpy(row, rows + static_cast<std::ptrdiff_t>(y - 1) * pitch, static_cast<std::size_t>(area.w) * 4);
        continue;
      }
      const std::uint32_t* line = texels + static_cast<std::ptrdiff_t>(texelRow) * from.width();
      for (int x = 0; x < area.w; ++x) row[x] = line[columns[x]];
      previous = texelRow;
    }
    SDL_UnlockTexture(partScratch);
    return partScratch;
  }

  static bool untinted(Color tint) { return (channel(tint.r) & channel(tint.g) & channel(tint.b) & channel(tint.a)) == 255; }

  // The clip's rectangle when it leaves part of `d` out; nothing when `d` lies wholly inside.
  std::optional<PixelRect> clipCutting(const SDL_Rect& d) const {
    const std::optional<PixelRect> clip = clipRect();
    if (!clip) return std::nullopt;
    const PixelRect inside = intersect(*clip, {d.x, d.y, d.w, d.h});
    if (inside.x == d.x && inside.y == d.y && inside.w == d.w && inside.h == d.h) return std::nullopt;
    return inside;
  }

  // The software backend's own rounding of a destination: toward zero.
  static SDL_Rect backendRect(const SDL_FRect& dest) {
    return {static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w), static_cast<int>(dest.h)};
  }

  // A texture area of one colour, drawn as a rectangle filled with that colour times the tint:
  // the same pixels, filled at memory speed instead of sampled one by one. False when the draw
  // is not one of those.
  bool drawUniform(const Texture& texture, const PixelRect& source, const SDL_FRect& dest, const DrawOptions& look) {
    // Only on whole pixels, where a fill covers exactly the pixels a copy would.
    const auto whole = [](float v) { return v == std::floor(v); };
    if (look.grayscale > 0.0f || look.blend == BlendMode::Additive || !whole(dest.x) || !whole(dest.y) || !whole(dest.w) ||
        !whole(dest.h))
      return false;
    const std::optional<Rgba8> c = texture.uniformColour(source);
    if (!c) return false;
    // The backend's own modulation of a texel by the tint, in bytes.
    const auto mod = [](std::uint8_t texel, float tint) { return static_cast<Uint8>(texel * channel(tint) / 255u); };
    fill(dest, toSdl(look.blend),
         {mod(c->r, look.tint.r), mod(c->g, look.tint.g), mod(c->b, look.tint.b), mod(c->a, look.tint.a)});
    return true;
  }

  // The output surface of a software renderer, for drawing into directly.
  SDL_Surface* outputSurface() const {
    if (surface) return surface;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
  }

  // A tinted alpha blend of a kept copy, drawn straight onto the output: the backend takes its
  // slowest, pixel-by-pixel path for tinted blending, and this is the same arithmetic in a tight
  // loop. False when it cannot (the caller then draws through the backend).
  bool blendTinted(SDL_Texture* scaled, const SDL_Rect& d, Color tint, int outW, int outH) {
    PixelRect area = intersect({d.x, d.y, d.w, d.h}, {0, 0, outW, outH});
    for (const auto& c : clips) area = intersect(area, c);
    const Uint8 r = channel(tint.r), g = channel(tint.g), b = channel(tint.b), a = channel(tint.a);
    if (untinted(tint)) return false;
    SDL_RenderFlush(renderer);  // everything drawn before lies under this
    SDL_Surface* out = outputSurface();
    if (!out || out->w < outW || out->h < outH) return false;
    const SDL_Rect whole{0, 0, d.w, d.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scaled, &whole, &pixels, &pitch) != 0) return false;
    const auto* first = static_cast<const std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(area.y - d.y) * pitch +
                        static_cast<std::ptrdiff_t>(area.x - d.x) * 4;
    const bool drawn = area.empty() ? true
                                    : detail::tintedBlend({first, pitch}, out, area.x, area.y, area.w, area.h, r, g, b, a);
    SDL_UnlockTexture(scaled);
    return drawn;
  }

  void freeStaleCopies() {
    freeTargets([](const TargetPicture& t) { return t.life.expired(); });
    // Scaled copies not drawn since the last frame are let go, and so are those of dead textures.
    freeScaledCopies([](const ScaledCopy& c) { return !c.usedThisFrame || c.life.expired(); });
    for (auto& c : scaledCopies) c.usedThisFrame = false;
    for (auto it = copies.begin(); it != copies.end();) {
      if (it->second.life.expired()) {
        freeCopy(it->second);
        it = copies.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The intersection of every pushed rectangle; nothing when none is pushed.
  std::optional<PixelRect> clipRect() const {
    if (clips.empty()) return std::nullopt;
    PixelRect r = clips.front();
    for (const auto& c : clips) r = intersect(r, c);
    return r;
  }

  void applyClip() {
    const std::optional<PixelRect> clip = clipRect();
    if (!clip) {
      SDL_RenderSetClipRect(renderer, nullptr);
      return;
    }
    const PixelRect r = *clip;
    if (r.empty()) {
      // SDL treats an empty clip rectangle as "no clipping"; clip to a pixel outside the output.
      SDL_Rect outside{-2, -2, 1, 1};
      SDL_RenderSetClipRect(renderer, &outside);
      return;
    }
    SDL_Rect sr = toSdl(r);
    SDL_RenderSetClipRect(renderer, &sr);
  }

  static void setLook(SDL_Texture* t, Color tint, float alphaScale, BlendMode blend) {
    SDL_SetTextureColorMod(t, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(t, channel(tint.a * alphaScale));
    SDL_SetTextureBlendMode(t, toSdl(blend));
  }

  // Draws with the colour copy, then the grey copy on top at the grayscale amount:
  // draw(backend texture, the picture it shows, look, alpha scale).
  template <typename DrawFn>
  void drawTwoPass(const Texture& texture, const DrawOptions& o, DrawFn&& draw) {
    TextureCopy* copy = copyOf(texture);
    if (!copy) return;
    const float g = std::clamp(o.grayscale, 0.0f, 1.0f);
    if (g < 1.0f) draw(copy->colour, OpPicture{OpPicture::Kind::Texture, texture.id(), texture.version()},
                       lookOf(o.tint, 1.0f, o.blend), 1.0f);
    if (g > 0.0f) {
      SDL_Texture* grey = greyOf(texture, *copy);
      if (!grey) return;
      // Over an already drawn colour pass the grey goes at alpha g: lerp(colour, grey, g).
      const float a = g < 1.0f ? g : 1.0f;
      draw(grey, OpPicture{OpPicture::Kind::GreyTexture, texture.id(), texture.version()},
           lookOf(o.tint, a, g < 1.0f && o.blend == BlendMode::None ? BlendMode::Alpha : o.blend), a);
    }
  }

  // --- the backend calls that draw onto the output or a target -------------------------------
  // While a frame is kept, those aimed at the output are recorded instead, and made when the
  // frame is shown.
  bool recording() const { return keeping != FrameKeeping::None && !inTarget; }

  void record(DrawOp op) {
    if (op.kind != DrawOp::Kind::Clear) {
      op.clip = clipRect();
      if (op.clip && op.clip->empty()) return;
    }
    frameOps.push_back(std::move(op));
    framePending = true;
  }

  static DrawOp textured(DrawOp::Kind kind, SDL_Texture* t, const std::optional<OpPicture>& picture, const CopyLook& look,
                         SDL_ScaleMode scale) {
    DrawOp op;
    op.kind = kind;
    op.blend = look.blend;
    op.colour = look.mod;
    op.texture = t;
    op.picture = picture;
    op.scale = scale;
    return op;
  }

  void clearTo(SDL_Color c) {
    if (recording()) {
      DrawOp op;
      op.kind = DrawOp::Kind::Clear;
      op.colour = c;
      return record(std::move(op));
    }
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
  }

  void fill(const SDL_FRect& r, SDL_BlendMode blend, SDL_Color c) {
    if (recording()) {
      DrawOp op;
      op.kind = DrawOp::Kind::Fill;
      op.blend = blend;
      op.colour = c;
      op.dest = r;
      return record(std::move(op));
    }
    SDL_SetRenderDrawBlendMode(renderer, blend);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer, &r);
  }

  void copy(SDL_Texture* t, const OpPicture& picture, const CopyLook& look, SDL_ScaleMode scale, const SDL_Rect& src,
            const SDL_FRect& dst, SDL_RendererFlip flip) {
    if (recording()) {
      DrawOp op = textured(DrawOp::Kind::Copy, t, picture, look, scale);
      op.source = src;
      op.dest = dst;
      op.flip = flip;
      return record(std::move(op));
    }
    applyLook(t, look, scale);
    if (flip == SDL_FLIP_NONE) {
      SDL_RenderCopyF(renderer, t, &src, &dst);
    } else {
      SDL_RenderCopyExF(renderer, t, &src, &dst, 0.0, nullptr, flip);
    }
  }

  // Triangles over `t` (null: vertex colours only).
  void geometry(SDL_Texture* t, const std::optional<OpPicture>& picture, const CopyLook& look, SDL_ScaleMode scale,
                std::span<const SDL_Vertex> vertices, std::span<const int> indices) {
    if (recording()) {
      DrawOp op = textured(DrawOp::Kind::Geometry, t, picture, look, scale);
      op.vertices.assign(vertices.begin(), vertices.end());
      op.indices.assign(indices.begin(), indices.end());
      return record(std::move(op));
    }
    if (t) {
      applyLook(t, look, scale);
    } else {
      SDL_SetRenderDrawBlendMode(renderer, look.blend);
    }
    SDL_RenderGeometry(renderer, t, vertices.data(), static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
  }

  // --- showing a kept frame ------------------------------------------------------------------
  // Makes the recorded ops into the kept picture: those that reach a pixel that can differ from
  // the frame shown before, clipped to those pixels. False when no kept picture can be made
  // (the ops are then drawn straight onto the output, and frames are no longer kept).
  bool bringKeptUpToDate() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    const bool inPlace = keeping == FrameKeeping::InPlace;
    if (keptW != w || keptH != h || (!inPlace && !kept)) {
      if (kept) SDL_DestroyTexture(kept);
      kept = inPlace ? nullptr
                     : SDL_CreateTexture(renderer, preferredFormat(), SDL_TEXTUREACCESS_TARGET, std::max(w, 1), std::max(h, 1));
      keptW = w, keptH = h;
      keptValid = false;
      unshown = {};  // of a back buffer of another size
    }
    const PixelRect whole{0, 0, w, h};
    const PixelRect area = keptValid ? intersect(detail::changedArea(shownOps, frameOps, w, h), whole) : whole;
    if (!inPlace && (!kept || SDL_SetRenderTarget(renderer, kept) != 0)) {
      Log::error(std::string("renderer: no kept frame (") + SDL_GetError() + "); every frame is drawn whole");
      for (const DrawOp& op : frameOps) replay(op, whole, w, h);
      keeping = FrameKeeping::None;
      forgetFrame();
      applyClip();
      return false;
    }
    if (!area.empty()) {
      for (const DrawOp& op : frameOps) replay(op, area, w, h);
    }
    if (!inPlace) SDL_SetRenderTarget(renderer, nullptr);
    applyClip();
    lastRedrawn = area;
    unshown = detail::unite(unshown, area);
    keptValid = true;
    std::swap(shownOps, frameOps);
    frameOps.clear();
    framePending = false;
    return true;
  }

  // The frame last shown, drawn again whole onto the output.
  void redrawShownWhole(int w, int h) {
    for (const DrawOp& op : shownOps) replay(op, {0, 0, w, h}, w, h);
    applyClip();
  }

  void replay(const DrawOp& op, const PixelRect& area, int w, int h) {
    if (intersect(op.reach(w, h), area).empty()) return;
    const PixelRect clip = op.clip ? intersect(*op.clip, area) : area;
    if (clip.empty()) return;
    const SDL_Rect c = toSdl(clip);
    SDL_RenderSetClipRect(renderer, &c);
    switch (op.kind) {
      case DrawOp::Kind::Clear: {
        // A clear ignores the clip; a fill of the area without blending is the same there.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
        SDL_RenderFillRect(renderer, &c);
        break;
      }
      case DrawOp::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, op.blend);
        SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
        SDL_RenderFillRectF(renderer, &op.dest);
        break;
      case DrawOp::Kind::Copy:
        applyLook(op.texture, {op.colour, op.blend}, op.scale);
        if (op.flip == SDL_FLIP_NONE) {
          SDL_RenderCopyF(renderer, op.texture, &op.source, &op.dest);
        } else {
          SDL_RenderCopyExF(renderer, op.texture, &op.source, &op.dest, 0.0, nullptr, op.flip);
        }
        break;
      case DrawOp::Kind::Geometry:
        if (op.texture) {
          applyLook(op.texture, {op.colour, op.blend}, op.scale);
        } else {
          SDL_SetRenderDrawBlendMode(renderer, op.blend);
        }
        SDL_RenderGeometry(renderer, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                           op.indices.empty() ? nullptr : op.indices.data(), static_cast<int>(op.indices.size()));
        break;
    }
  }

  // The format of the kept picture: the headless output's own, else the backend's own texture
  // format, which it copies fastest.
  Uint32 preferredFormat() const {
    if (surface) return surface->format->format;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0) {
      const Uint32 f = info.texture_formats[0];
      if (!SDL_ISPIXELFORMAT_FOURCC(f) && SDL_BYTESPERPIXEL(f) == 4) return f;
    }
    return SDL_PIXELFORMAT_RGBA32;
  }

  // The kept picture onto the output, whole, pixel for pixel.
  void showKept() {
    SDL_RenderSetClipRect(renderer, nullptr);
    applyLook(kept, {{255, 255, 255, 255}, SDL_BLENDMODE_NONE}, SDL_ScaleModeNearest);
    SDL_RenderCopy(renderer, kept, nullptr, nullptr);
    applyClip();
  }
};

Renderer2D::Renderer2D(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer2D::~Renderer2D() = default;

std::unique_ptr<Renderer2D> Renderer2D::createHeadless(int width, int height) {
  auto impl = std::make_unique<Impl>();
  if (!impl->makeHeadless(width, height)) return nullptr;
  auto r = std::make_unique<Renderer2D>(std::move(impl));
  r->clear(Color::clear());
  return r;
}

int Renderer2D::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int Renderer2D::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

bool Renderer2D::isHeadless() const { return impl_->surface != nullptr; }

void Renderer2D::resize(int width, int height) {
  if (!isHeadless()) return;
  if (width == this->width() && height == this->height()) return;
  impl_->destroyAll();
  impl_->makeHeadless(width, height);
  impl_->clips.clear();
  clear(Color::clear());
}

void Renderer2D::setKeepScaledCopies(bool keep) {
  impl_->keepScaledCopies = keep;
  if (!keep) impl_->freeScaledCopies([](const ScaledCopy&) { return true; });
}

void Renderer2D::clear(Color color) { impl_->clearTo(toSdl(color)); }

void Renderer2D::fillRect(const ScreenRect& dest, Color color, BlendMode blend) {
  impl_->fill(toSdl(dest), toSdl(blend), toSdl(color));
}

void Renderer2D::drawTexture(const Texture& texture, const PixelRect& source, const ScreenRect& dest,
                             const DrawOptions& options) {
  if (source.empty() || dest.w == 0 || dest.h == 0) return;
  SDL_Rect src = toSdl(source);
  // SDL draws nothing for negative sizes; a flipped destination is drawn mirrored instead.
  SDL_FRect dst = toSdl(dest);
  int flip = SDL_FLIP_NONE;
  if (dst.w < 0) {
    dst.x += dst.w;
    dst.w = -dst.w;
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (dst.h < 0) {
    dst.y += dst.h;
    dst.h = -dst.h;
    flip |= SDL_FLIP_VERTICAL;
  }
  // An opaque picture drawn opaque needs no blending, which spares the software path its work.
  DrawOptions look = options;
  if (look.blend == BlendMode::Alpha && look.tint.a >= 1.0f && look.grayscale <= 0.0f && texture.isOpaque(source))
    look.blend = BlendMode::None;
  if (flip == SDL_FLIP_NONE && impl_->drawUniform(texture, source, dst, look)) return;
  if (flip == SDL_FLIP_NONE && impl_->drawScaledCopy(texture, source, dst, look)) return;
  if (flip == SDL_FLIP_NONE && impl_->drawExactCopy(texture, source, dst, look)) return;
  impl_->drawTwoPass(texture, look, [&](SDL_Texture* t, const OpPicture& picture, const CopyLook& how, float) {
    impl_->copy(t, picture, how, toSdl(texture.filter()), src, dst, static_cast<SDL_RendererFlip>(flip));
  });
}

void Renderer2D::drawSprite(const Sprite& sprite, const ScreenRect& dest, const DrawOptions& options) {
  if (!sprite.texture()) return;
  drawTexture(*sprite.texture(), sprite.rect(), dest, options);
}

void Renderer2D::drawSpriteSliced(const Sprite& sprite, const ScreenRect& dest, float borderScale,
                                  const DrawOptions& options) {
  if (!sprite.texture()) return;
  const SpriteBorder& b = sprite.border();
  if (!b.any()) {
    drawSprite(sprite, dest, options);
    return;
  }
  const PixelRect& s = sprite.rect();
  // Source cuts in texture pixels (top-left origin): the top border is at the rectangle's top.
  const int sx[4] = {s.x, s.x + b.left, s.x + s.w - b.right, s.x + s.w};
  const int sy[4] = {s.y, s.y + b.top, s.y + s.h - b.bottom, s.y + s.h};
  float left = static_cast<float>(b.left) * borderScale, right = static_cast<float>(b.right) * borderScale;
  float top = static_cast<float>(b.top) * borderScale, bottom = static_cast<float>(b.bottom) * borderScale;
  const float w = std::fabs(dest.w), h = std::fabs(dest.h);
  if (left + right > w && left + right > 0) {
    const float k = w / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > h && top + bottom > 0) {
    const float k = h / (top + bottom);
    top *= k;
    bottom *= k;
  }
  // Cuts on whole pixels, so that neighbouring patches share their edges: fractional edges
  // leave one-pixel seams between the patches.
  const float dx[4] = {std::round(dest.x), std::round(dest.x + left), std::round(dest.x + w - right),
                       std::round(dest.x + w)};
  const float dy[4] = {std::round(dest.y), std::round(dest.y + top), std::round(dest.y + h - bottom),
                       std::round(dest.y + h)};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const PixelRect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const ScreenRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (src.empty() || dst.w <= 0 || dst.h <= 0) continue;
      drawTexture(*sprite.texture(), src, dst, options);
    }
  }
}

void Renderer2D::drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                               const DrawOptions& options) {
  if (vertices.empty()) return;
  std::vector<SDL_Vertex> v(vertices.size());
  auto fill = [&](float alphaScale) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const Vertex2D& s = vertices[i];
      const Color c{s.color.r * options.tint.r, s.color.g * options.tint.g, s.color.b * options.tint.b,
                    s.color.a * options.tint.a * alphaScale};
      v[i].position = {s.position.x, s.position.y};
      v[i].color = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
      v[i].tex_coord = {s.uv.x, s.uv.y};
    }
  };
  if (!texture) {
    fill(1.0f);
    impl_->geometry(nullptr, std::nullopt, lookOf(Color::white(), 1.0f, options.blend), SDL_ScaleModeLinear, v, indices);
    return;
  }
  DrawOptions white = options;
  white.tint = Color::white();  // the tint already sits in the vertex colours
  impl_->drawTwoPass(*texture, white, [&](SDL_Texture* t, const OpPicture& picture, CopyLook how, float alphaScale) {
    fill(alphaScale);
    how.mod.a = 255;  // the pass's alpha sits in the vertex colours too
    impl_->geometry(t, picture, how, toSdl(texture->filter()), v, indices);
  });
}

bool Renderer2D::supportsTargets() const { return SDL_RenderTargetSupported(impl_->renderer) == SDL_TRUE; }

bool Renderer2D::holds(const DrawTarget& target) const {
  return impl_->targetOf(target.renderer_, target.id_) != nullptr;
}

bool Renderer2D::beginTarget(DrawTarget& target, int width, int height, const PixelRect* part) {
  if (impl_->inTarget || width <= 0 || height <= 0 || !supportsTargets()) return false;
  SDL_Texture* texture = impl_->targetOf(target.renderer_, target.id_);
  const bool fresh = !texture || target.width_ != width || target.height_ != height;
  if (fresh) {
    if (texture) impl_->freeTargets([&](const TargetPicture& t) { return t.texture == texture; });
    texture = SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
      Log::error(std::string("renderer: no drawing target: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    target.renderer_ = impl_->serial;
    target.id_ = ++impl_->nextTargetId;
    target.width_ = width;
    target.height_ = height;
    impl_->targets[target.id_] = TargetPicture{target.life_, texture, width, height};
  }
  if (SDL_SetRenderTarget(impl_->renderer, texture) != 0) {
    Log::error(std::string("renderer: cannot draw into a target: ") + SDL_GetError());
    return false;
  }
  impl_->targets[target.id_].composition = ++impl_->compositions;
  impl_->inTarget = true;
  impl_->outputClips = std::move(impl_->clips);
  impl_->clips.clear();
  if (!part) clear(Color::clear());
  if (part) {
    impl_->clips.push_back(*part);
    impl_->applyClip();
    fillRect({static_cast<float>(part->x), static_cast<float>(part->y), static_cast<float>(part->w), static_cast<float>(part->h)},
             Color::clear(), BlendMode::None);
  } else {
    impl_->applyClip();
  }
  return true;
}

void Renderer2D::endTarget() {
  if (!impl_->inTarget) return;
  SDL_SetRenderTarget(impl_->renderer, nullptr);
  impl_->inTarget = false;
  impl_->clips = std::move(impl_->outputClips);
  impl_->outputClips.clear();
  impl_->applyClip();
}

void Renderer2D::drawTarget(const DrawTarget& target, const PixelRect& source, const ScreenRect& dest, BlendMode blend,
                            FilterMode filter) {
  SDL_Texture* texture = impl_->targetOf(target.renderer_, target.id_);
  if (!texture || source.empty() || dest.w <= 0 || dest.h <= 0) return;
  const OpPicture picture{OpPicture::Kind::Target, target.id_, impl_->targets[target.id_].composition};
  impl_->copy(texture, picture, lookOf(Color::white(), 1.0f, blend), toSdl(filter), toSdl(source), toSdl(dest),
              SDL_FLIP_NONE);
}

void Renderer2D::pushClip(const PixelRect& rect) {
  impl_->clips.push_back(rect);
  impl_->applyClip();
}

void Renderer2D::popClip() {
  if (impl_->clips.empty()) {
    Log::error("renderer: popClip without a pushed clip rectangle");
    return;
  }
  impl_->clips.pop_back();
  impl_->applyClip();
}

Bitmap Renderer2D::readPixels() const {
  Bitmap out(width(), height());
  if (out.empty()) return out;
  // A kept frame is read from the kept picture, brought up to date first (in place, that is
  // the output).
  const bool keptFrame = impl_->keeping != FrameKeeping::None && !impl_->inTarget;
  if (keptFrame && impl_->framePending) impl_->bringKeptUpToDate();
  const bool fromKept = keptFrame && impl_->keeping == FrameKeeping::Picture && impl_->kept && impl_->keptValid;
  if (fromKept) SDL_SetRenderTarget(impl_->renderer, impl_->kept);
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.bytes().data(), out.width() * 4) != 0) {
    Log::error(std::string("renderer: reading pixels failed: ") + SDL_GetError());
  }
  if (fromKept) {
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    impl_->applyClip();
  }
  return out;
}

bool Renderer2D::savePng(const std::string& path) const { return Png::save(readPixels(), path); }

void Renderer2D::present() {
  const bool keptFrame = impl_->keeping != FrameKeeping::None && !impl_->inTarget;
  if (keptFrame && impl_->framePending) impl_->bringKeptUpToDate();
  if (keptFrame && impl_->keeping == FrameKeeping::InPlace) {
    // Never swapped: the back buffer keeps this frame for the next one.
    const int w = width(), h = height();
    if (w != impl_->shownW || h != impl_->shownH) {
      // A window of a new size is swapped once, so that the window system's back buffer takes
      // the new size too; what that buffer holds then is unknown, so the frame is drawn into it
      // again, whole, and shown.
      SDL_RenderPresent(impl_->renderer);
      impl_->shownW = w, impl_->shownH = h;
      impl_->redrawShownWhole(w, h);
      impl_->unshown = {0, 0, w, h};
    }
    SDL_RenderFlush(impl_->renderer);
    impl_->subBuffer->show(detail::intersect(impl_->unshown, {0, 0, w, h}), h);
    impl_->unshown = {};
  } else {
    if (keptFrame && impl_->kept && impl_->keptValid) impl_->showKept();
    if (!isHeadless()) SDL_RenderPresent(impl_->renderer);
  }
  impl_->freeRetired();
  impl_->freeStaleCopies();
}

void Renderer2D::setFrameKeeping(FrameKeeping keeping) {
  if (keeping == FrameKeeping::InPlace && !impl_->subBuffer) keeping = FrameKeeping::Picture;
  if (keeping == FrameKeeping::Picture && !supportsTargets()) keeping = FrameKeeping::None;
  if (keeping == impl_->keeping) return;
  impl_->forgetFrame();
  impl_->keeping = keeping;
}

FrameKeeping Renderer2D::frameKeeping() const { return impl_->keeping; }

void Renderer2D::forgetKeptFrame() { impl_->keptValid = false; }

PixelRect Renderer2D::lastRedrawnArea() const { return impl_->lastRedrawn; }

void* Renderer2D::nativeHandle() const { return impl_->renderer; }

std::unique_ptr<Renderer2D> detail::makeWindowRenderer(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  auto impl = std::make_unique<Renderer2D::Impl>();
  impl->renderer = renderer;
  impl->software = impl->isSoftware();
  impl->subBuffer = detail::SubBufferCopy::forRenderer(renderer);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  const bool gpu = !impl->software;
  auto out = std::make_unique<Renderer2D>(std::move(impl));
  // A GPU backend keeps its frames: only what changed is drawn again, in place where the window
  // can show part of its back buffer. The software output draws every frame whole (its clipped
  // scaled copies are not the same pixels as unclipped ones).
  if (gpu) out->setFrameKeeping(FrameKeeping::InPlace);
  return out;
}

}  // namespace engine
