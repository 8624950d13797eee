#pragma once
// WidgetComponents: registers the game's UI widget components (GrayscaleController,
// JellyButton, AnimatorEvent, CustomImage, ColorCorners, UISkewImage) as template components,
// so that templates can name them. Call once before the first template is loaded; later calls
// change nothing.
namespace hotfix {

class WidgetComponents {
 public:
  static void add();
};

}  // namespace hotfix
