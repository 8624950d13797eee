/*
 * Sizes an icon and its frame from the picture's pixel size. A missing picture or texture becomes
 * 0 x 0, which wholeScale turns into k = 0, so the same size formulas serve both cases.
 */
#include "game/screens/PictureFit.h"

#include <algorithm>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hotfix {

namespace {

void setSize(engine::Node* node, int w, int h) {
  if (!node) return;
  if (auto* rect = node->getComponent<engine::RectTransform>())
    rect->setSize({static_cast<float>(w), static_cast<float>(h)});
}

}  // namespace

int PictureFit::wholeScale(int w, int h, int boxW, int boxH) {
  if (w <= 0 || h <= 0) return 0;
  // A 21 x 21 picture in a 500 x 300 box gets min(23, 14) = 14 and is shown at 294 x 294. A
  // picture larger than the box in either direction gets 0.
  return std::min(boxW / w, boxH / h);
}

void PictureFit::show(engine::Image* icon, engine::Node* frame, const std::shared_ptr<engine::Sprite>& picture,
                      int boxW, int boxH) {
  const engine::Texture* texture = picture ? picture->texture().get() : nullptr;
  const int w = texture ? texture->width() : 0;
  const int h = texture ? texture->height() : 0;
  const int k = wholeScale(w, h, boxW, boxH);
  if (icon) {
    icon->setSprite(texture ? picture : nullptr);
    setSize(icon->node(), k * w, k * h);
  }
  setSize(frame, k * w + kFrameMargin, k * h + kFrameMargin);
}

}  // namespace hotfix
