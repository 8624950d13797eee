/*
 * Fetches the sprite synchronously and passes it on only after checking its texture's size, so one
 * null check covers each refusal.
 */
#include "game/data/LevelPicture.h"

#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Log.h"
#include "framework/FC.h"

namespace hotfix {

std::shared_ptr<engine::Sprite> LevelPicture::get(const std::string& name) {
  std::shared_ptr<engine::Sprite> picture = FW::FC::Res ? FW::FC::Res->getAloneSpriteSync(name) : nullptr;
  if (!picture || !picture->texture()) return nullptr;
  const int w = picture->texture()->width(), h = picture->texture()->height();
  // Each side is compared on its own and the limit itself passes: 64 x 64 is returned, 65 x 10 is
  // refused.
  if (w > kMaxSide || h > kMaxSide) {
    engine::Log::error("level picture \"" + name + "\" is " + std::to_string(w) + " x " + std::to_string(h) +
                       " pixels, larger than the " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                       " a level picture may be; it is left out as a missing one");
    return nullptr;
  }
  return picture;
}

}  // namespace hotfix
