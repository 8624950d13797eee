#pragma once
// What the window system shows of a window (read back from the X server), top row first,
// opaque. Empty pixels where the window is not an X11 one.
#include <SDL.h>

#include "engine/gfx/Bitmap.h"

engine::Bitmap shownOnWindow(SDL_Window* window);
