#pragma once
// The orthographic world camera, a component on the node it looks from. orthographicSize is half
// the view's height in world units; the view is centred on the node's world position (x, y) and
// is as wide as the output's aspect ratio allows. The node's scale does not affect the view.
//
// Screen points are pixels with the origin at the top-left and y downwards, as pointer input
// reports them, over the camera's viewport: its target texture's size when it has one, otherwise
// the size of the output it last rendered to or was told with setViewportSize, and before
// either the screen size (engine/platform/Screen). Depth passes through: screenToWorld keeps z as a distance in front of the camera
// (world z = camera z + z), worldToScreen returns the world z minus the camera's.
//
// render() clears to the background colour and draws every enabled WorldDrawable of an active
// node in the camera's scene, in the order WorldDrawable.h describes. Nothing here draws UI.
#include <memory>
#include <string_view>

#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/WorldView.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneChanges.h"

namespace engine {

class Scene;

class Camera : public ComponentOf<Camera> {
 public:
  static constexpr std::string_view TypeName = "Camera";

  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float size) { SceneChanges::assign(orthographicSize_, size); }

  Color backgroundColor() const { return background_; }
  void setBackgroundColor(Color c) { SceneChanges::assign(background_, c); }
  // When off, render() draws over what the output already holds.
  bool clearsBackground() const { return clears_; }
  void setClearsBackground(bool on) { SceneChanges::assign(clears_, on); }

  // --- viewport and conversions -----------------------------------------------------------
  void setViewportSize(int width, int height);
  int pixelWidth() const;
  int pixelHeight() const;
  WorldView view() const;
  // The view's width and height in world units on an output of the given size in pixels
  // (0 x 0 for an output without height).
  Vec2 viewSize(int outputWidth, int outputHeight) const;
  Vec3 screenToWorld(Vec3 screen) const;
  Vec3 worldToScreen(Vec3 world) const;

  // --- rendering ----------------------------------------------------------------------------
  // Shared: the caller may keep it to read the pixels back. Null renders to the given output.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
  void setTargetTexture(std::shared_ptr<RenderTexture> target) { SceneChanges::assign(target_, std::move(target)); }
  // Renders once into the target texture; without one, logs and does nothing.
  void render();
  // Renders into `out` (the window or any headless output), ignoring the target texture; the
  // viewport follows the output's size unless a target texture sets it.
  void render(Renderer2D& out);

  // The camera the game means by "the main camera": the first Camera, in pre-order, on a node
  // active in the hierarchy. Null when there is none.
  static Camera* main(const Scene& scene);

 private:
  void drawInto(Renderer2D& out, const WorldView& view) const;

  float orthographicSize_ = 5.0f;
  Color background_{0.1f, 0.1f, 0.12f, 1.0f};
  bool clears_ = true;
  int viewportWidth_ = -1;  // -1: follow Screen
  int viewportHeight_ = -1;
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace engine
