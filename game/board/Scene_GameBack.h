#pragma once
// Scene_GameBack: sizes the board's frame and back to the picture. The frame is centred on the
// picture with a margin of 1.5 cells each side; the back covers the picture exactly. Both lie
// behind the tiles (depth 0) and the boxes (-1, -2): the back at depth 8, the frame at 9.
#include <memory>

#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/util/Math.h"

namespace hotfix {

class Scene_GameBack {
 public:
  engine::Handle<engine::SpriteRenderer> frame;
  engine::Handle<engine::SpriteRenderer> back;

  // Gives the back the shared board material.
  Scene_GameBack(engine::Handle<engine::SpriteRenderer> back, engine::Handle<engine::SpriteRenderer> frame);

  // Sizes and places both for a w x h picture; the back shows `sprite`, tinted dark and
  // see-through. The colour is not used.
  void format(int w, int h, engine::Color color, std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace hotfix
