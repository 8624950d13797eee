#pragma once
// Registers the component types of engine/gfx and engine/audio with the ComponentRegistry, so
// that templates can name them: "Camera", "SpriteRenderer", "Grid", "Tilemap",
// "TilemapRenderer", "CachedLayer", "AudioSource". Calling it again is harmless.
namespace engine {

class GfxComponents {
 public:
  static void registerAll();
};

}  // namespace engine
