/*
 * Applies the picture's size to the frame and back sprites; if one handle is empty, the other is
 * still laid out.
 */
#include "game/board/Scene_GameBack.h"

#include "engine/scene/Node.h"
#include "game/board/MaterialManage.h"

namespace hotfix {

Scene_GameBack::Scene_GameBack(engine::Handle<engine::SpriteRenderer> back_, engine::Handle<engine::SpriteRenderer> frame_)
    : frame(frame_), back(back_) {
  if (back) back->setMaterial(MaterialManage::getXianxingguang());
}

void Scene_GameBack::format(int w, int h, engine::Color, std::shared_ptr<engine::Sprite> sprite) {
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  if (frame) {
    // A 20 x 10 picture gives a 23 x 13 frame centred at (10, 5), reaching from -1.5 to 21.5
    // across.
    frame->setSize({fw + 3, fh + 3});
    frame->node()->setLocalPosition({fw * 0.5f, fh * 0.5f, 9});
  }
  if (back) {
    back->setSize({fw, fh});
    back->node()->setLocalPosition({fw * 0.5f, fh * 0.5f, 8});
    back->setColor({0.2f, 0.2f, 0.2f, 0.7f});
    back->setSprite(std::move(sprite));
  }
}

}  // namespace hotfix
