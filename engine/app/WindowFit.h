#pragma once
// WindowFit: the size and place of the first window on a display. The window takes the largest
// size of the design shape (9:16 by default) whose frame (title bar and borders) fits inside the
// display's usable area, the part not covered by task bars and docks, and sits centred in it.
// Only when even the smallest window the game accepts would not fit with that shape does the
// shape give way: each side is then the usable side, no more. All sizes are window coordinates.
namespace engine {

struct WindowBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacement {
  int x = 0, y = 0;           // the window's drawable area, not its frame
  int width = 0, height = 0;
  constexpr bool operator==(const WindowPlacement&) const = default;
};

struct WindowShape {
  int width = 9, height = 16;        // the aspect to keep
  // The smallest window every view stays usable at (texts readable, buttons large enough to
  // press); the window cannot be made smaller.
  int minWidth = 360, minHeight = 640;
};

// `usableX`..`usableHeight`: the display's usable area. An area with an empty side gives the
// minimum size at the area's corner.
WindowPlacement fitFirstWindow(int usableX, int usableY, int usableWidth, int usableHeight,
                               const WindowBorders& borders, const WindowShape& shape = {});

}  // namespace engine
