#pragma once
// The screen-fit arithmetic of start-up, as pure functions of the screen size in pixels:
// the UI scale that fits the 1500 x 3000 design box, the UI area that results, and the world
// camera size and board bounds chosen by the aspect ratio. HotFix applies the result; nothing
// here touches the scene, the camera or the game state.
//
// Precision matters and is kept as the game expects: the two scale quotients and the UI area in
// single precision, the aspect H / W in double precision (exactly 1.6 counts as tall), the camera
// size multiplied first and divided second in single precision.

namespace hotfix {

struct ScreenFit {
  float uiScale = 1;    // s = min(W / 1500, H / 3000)
  float uiWidth = 0;    // W / s
  float uiHeight = 0;   // H / s
  bool wide = false;    // H / W < 1.6
  float cameraSize = 0; // orthographic half height of the world camera
  int gameW = 0, gameH = 0;          // board bounds
  float sceneW = 0, sceneH = 0;      // world fit
};

inline constexpr float kDesignWidth = 1500.0f;
inline constexpr float kDesignHeight = 3000.0f;
inline constexpr double kAspectThreshold = 1.6;
// The smallest camera half height of a wide window (that of a 3:4 window): 20 world units of
// height, room for a region of 15 rows with a band of 2.5 units above and below for the bars.
inline constexpr float kWideMinCameraSize = 10.0f;

// The UI scale alone, as the re-fit after a screen change uses it.
float uiScaleFor(int width, int height);

// The whole fit of start-up.
ScreenFit fitScreen(int width, int height);

}  // namespace hotfix
