/*
 * Hands each drawing and audio component class to the ComponentRegistry as a template argument,
 * with no name string given here.
 */
#include "engine/gfx/GfxComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/gfx/CachedLayer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Grid.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Tilemap.h"
#include "engine/gfx/TilemapRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

// The list is written by hand: a new component type needs its include above and its own add line
// here.
void GfxComponents::registerAll() {
  ComponentRegistry::add<Camera>();
  ComponentRegistry::add<SpriteRenderer>();
  ComponentRegistry::add<Grid>();
  ComponentRegistry::add<Tilemap>();
  ComponentRegistry::add<TilemapRenderer>();
  ComponentRegistry::add<CachedLayer>();
  ComponentRegistry::add<AudioSource>();
}

}  // namespace engine
