#pragma once
// PictureFit: level pictures on screens are shown at a whole-number scale k = min(box width /
// picture width, box height / picture height), both integer divisions; a frame around such a
// picture is 40 larger than the shown picture in width and in height.
#include <memory>

namespace engine {
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace hotfix {

class PictureFit {
 public:
  static constexpr int kFrameMargin = 40;

  // k for a w x h picture in a boxW x boxH box; 0 for a picture without pixels.
  static int wholeScale(int w, int h, int boxW, int boxH);

  // Shows `picture` on `icon` at the whole scale for the box, sized (k.W, k.H), and sizes
  // `frame` (when given) to (k.W + 40, k.H + 40). A picture without a texture shows nothing:
  // both sizes become 0 (the frame keeps its margin). Either node may be null.
  static void show(engine::Image* icon, engine::Node* frame, const std::shared_ptr<engine::Sprite>& picture,
                   int boxW, int boxH);
};

}  // namespace hotfix
