#pragma once
// What the window system shows of a window (read back from the X server), top row first,
// opaque. Transparent pixels where the window is not an X11 one; an empty picture when the
// server cannot show it.
#include <SDL.h>

#include "engine/gfx/Bitmap.h"

engine::Bitmap shownOnWindow(SDL_Window* window);
