#pragma once
// The low-level 2D drawing API: screen-space textured quads, solid rectangles, free-form
// textured triangles, a clip stack, read-back and PNG capture. There is one implementation,
// over SDL_Renderer, created either on a window (engine/app does that) or headless, as a
// software renderer on an offscreen surface that needs no display (tests, samples, captures).
//
// Screen space: pixels of the output, origin top-left, y down. Every call draws in call order
// (later draws lie on top), at once or, while frames are kept, when the frame is shown; nothing
// is sorted or batched here. World drawing (cameras, sprite renderers) and UI drawing sit above
// this class and only ever call it.
//
// Textures are uploaded on first use and again whenever their version() changes; the backend copy
// is freed at present() after its Texture is gone. The grayscale option draws a cached grey copy
// of the texture over the colour one, so it costs a second draw.
//
// On SDL's software renderer, a stretched draw that reaches past the output's edges is scaled
// whole into a scratch surface of the destination size on every draw; for large backdrops that
// is most of a frame. Such draws (colour pass, not mirrored) keep their scaled copy while the
// texture's version, the source rectangle and the destination size stay the same, and only blit
// it: the same pixels, without the scaling. Copies not drawn in a frame are freed at present().
// A texture area of one colour drawn on whole pixels is filled instead of copied.
//
// Drawing targets: a picture held by the backend (an SDL render target, on the software output
// and OpenGL alike) that draws can go into instead of the output, and that is then drawn like a
// texture. A DrawTarget names one; its backend texture lives while the DrawTarget does and the
// renderer that made it lives, and is freed at present() once the DrawTarget is gone. Into a
// target on a GPU backend, a nearest-sampled texture area stretched to another size is scaled by
// the software output's scaler and drawn texel for pixel (the GPU's own sampling breaks ties at
// texel edges differently from one quad to the next, so equal neighbours drew unlike).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/GfxTypes.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"

namespace engine {

class Renderer2D;

enum class FrameKeeping {
  None,     // every frame drawn whole
  Picture,  // into a target the size of the output, copied onto it whole
  InPlace,  // in the window's back buffer, never swapped, shown where it changed
};

// A drawing target's name: which renderer made it, which of its pictures, and the size. Empty
// until a renderer gives it a picture.
class DrawTarget {
 public:
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  friend class Renderer2D;
  std::uint64_t renderer_ = 0;
  std::uint64_t id_ = 0;
  int width_ = 0, height_ = 0;
  std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

class Renderer2D {
 public:
  struct Impl;  // backend state (SDL), defined in Renderer2D.cpp
  explicit Renderer2D(std::unique_ptr<Impl> impl);
  ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  // An offscreen renderer of width x height pixels (at least 1 x 1). Needs no display and no
  // SDL video subsystem. Null, after one log line, if SDL cannot make the surface.
  static std::unique_ptr<Renderer2D> createHeadless(int width, int height);

  // --- output ---------------------------------------------------------------------------------
  int width() const;   // current output size in pixels (a window renderer follows the window)
  int height() const;
  bool isHeadless() const;
  // Headless only: a new, cleared output of the given size (textures are uploaded again).
  void resize(int width, int height);
  // Whether stretched draws over the output's edges keep their scaled copies (on by default;
  // off scales on every draw, with the same result).
  void setKeepScaledCopies(bool keep);

  // How frames are kept. Draws onto the output are then recorded and made when the frame is
  // shown (present(), readPixels()), into a picture kept between frames: only the pixels that
  // can differ from the last frame shown are drawn again. Draws into targets are made at once
  // either way. A window on a GPU backend keeps its frames (InPlace where it can); the software
  // output does not, as there a clipped scaled copy is not the same pixels as the unclipped one.
  // Asked for InPlace where the window cannot, a renderer keeps a Picture; asked for a Picture
  // without targets, none.
  void setFrameKeeping(FrameKeeping keeping);
  FrameKeeping frameKeeping() const;
  // The kept picture can no longer be trusted (the backend lost its targets, the window was
  // covered): the next frame is drawn and shown whole.
  void forgetKeptFrame();
  // The output pixels drawn again for the last kept frame shown (empty: none).
  PixelRect lastRedrawnArea() const;

  // --- drawing --------------------------------------------------------------------------------
  // Fills the whole output, ignoring the clip stack.
  void clear(Color color);
  void fillRect(const ScreenRect& dest, Color color, BlendMode blend = BlendMode::Alpha);
  // Draws `source` (texture pixels, top-left origin) of the texture stretched onto `dest`.
  void drawTexture(const Texture& texture, const PixelRect& source, const ScreenRect& dest,
                   const DrawOptions& options = {});
  // The sprite's whole rectangle stretched onto dest (pivot and pixels per unit are the caller's
  // business: they decide dest).
  void drawSprite(const Sprite& sprite, const ScreenRect& dest, const DrawOptions& options = {});
  // Nine-slice: the sprite's borders keep their size (border pixels x borderScale screen pixels),
  // edges stretch along one axis and the centre along both. Borders wider than dest shrink in
  // proportion. A sprite without borders is drawn as drawSprite.
  void drawSpriteSliced(const Sprite& sprite, const ScreenRect& dest, float borderScale,
                        const DrawOptions& options = {});
  // Triangles over `texture` (null: vertex colours only). indices empty: vertices taken in threes.
  void drawTriangles(const Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices = {},
                     const DrawOptions& options = {});

  // --- drawing targets ------------------------------------------------------------------------
  // Whether this renderer can draw into targets (SDL's software output and OpenGL can).
  bool supportsTargets() const;
  // Whether `target` holds a picture made by this renderer (a resized headless output, or
  // another renderer's target, holds none here).
  bool holds(const DrawTarget& target) const;
  // Draws go into `target` from here until endTarget(), cleared to transparent black, at
  // width x height pixels (the target gets a new picture when it holds none of this size). The
  // clip stack starts empty and is given back at endTarget(). False (nothing changes) when the
  // backend cannot make the target. Targets do not nest. With `part` (pixels of the target,
  // rows from its top) only that part is cleared and drawn into, the rest of a picture the
  // target already holds at this size keeps its pixels (in a new picture, whatever the backend
  // gave it: the parts are all to be drawn before the picture is shown).
  bool beginTarget(DrawTarget& target, int width, int height, const PixelRect* part = nullptr);
  void endTarget();
  // Draws `source` (target pixels, top-left origin) of the target's picture stretched onto
  // dest. Nothing when the target holds no picture of this renderer.
  void drawTarget(const DrawTarget& target, const PixelRect& source, const ScreenRect& dest,
                  BlendMode blend = BlendMode::Alpha, FilterMode filter = FilterMode::Linear);

  // --- clipping -------------------------------------------------------------------------------
  // Drawing is limited to the intersection of every pushed rectangle (pixels, top-left origin).
  void pushClip(const PixelRect& rect);
  void popClip();

  // --- results --------------------------------------------------------------------------------
  // The output's pixels, RGBA8 top row first.
  Bitmap readPixels() const;
  bool savePng(const std::string& path) const;
  // Shows the frame on a window (headless: nothing to show) and frees stale texture copies.
  void present();

  // Backend handle for engine/ backend files only (an SDL_Renderer*); opaque everywhere else.
  void* nativeHandle() const;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
