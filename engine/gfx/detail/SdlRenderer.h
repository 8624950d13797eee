#pragma once
// Engine-internal: wraps an SDL_Renderer that engine/app created on its window. Included only by
// engine backend .cpp files; it names SDL types by forward declaration and pulls in no SDL header.
#include <memory>

#include "engine/gfx/Renderer2D.h"

struct SDL_Renderer;

namespace engine::detail {

// The Renderer2D takes ownership of `renderer` and destroys it with itself.
std::unique_ptr<Renderer2D> makeWindowRenderer(SDL_Renderer* renderer);

}  // namespace engine::detail
