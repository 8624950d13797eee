// The desktop window on SDL's dummy video driver (no display needed): its title is the game's
// name and it cannot be made smaller than the smallest window the game is usable at.
#include "engine/app/DesktopRunner.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/app/WindowFit.h"

namespace engine {
namespace {

SDL_Window* windowTitled(const std::string& title) {
  for (Uint32 id = 1; id < 16; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && title == SDL_GetWindowTitle(w)) return w;
  return nullptr;
}

TEST(DesktopRunner, TheWindowKeepsTheGamesNameAndNeverGetsSmallerThanTheMinimum) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  DesktopRunner runner;
  ASSERT_TRUE(runner.open());
  SDL_Window* window = windowTitled("tilepaint");
  ASSERT_NE(window, nullptr);
  const WindowShape shape;
  int w = 0, h = 0;
  SDL_GetWindowMinimumSize(window, &w, &h);
  EXPECT_EQ(w, shape.minWidth);
  EXPECT_EQ(h, shape.minHeight);
  SDL_SetWindowSize(window, 200, 200);
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_GE(w, shape.minWidth);
  EXPECT_GE(h, shape.minHeight);
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace engine
