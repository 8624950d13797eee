/*
 * Works out the scale and offset that bring the whole picture or one region to the centre of the
 * view, then applies them at once in showall or as tweens through moveTo. init has to supply the
 * fit before showall or completeall is used. viewWidth and viewHeight are plain fields filled by
 * the owner, and they limit regionScale alone.
 */
#include "game/board/Scene_Animation.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace hotfix {

namespace {

engine::Vec3 regionCentre(const smap::SArchiveMapGroup& g) {
  return {static_cast<float>(g.x) + static_cast<float>(g.w) * 0.5f, static_cast<float>(g.y) + static_cast<float>(g.h) * 0.5f,
          0};
}

}  // namespace

Scene_Animation::Scene_Animation(engine::Node* grid) : transform(grid) {}

void Scene_Animation::init(float scenew, float sceneh, float draww, float drawh) {
  const bool wide = draww > 0, tall = drawh > 0;
  if (wide && tall) {
    // The smaller ratio wins so that both sides fit: a 20 x 20 picture in a 10 x 16 view gives
    // min(0.5, 0.8) = 0.5.
    pview = std::min(scenew / draww, sceneh / drawh);
  } else if (wide) {
    pview = scenew / draww;
  } else if (tall) {
    pview = sceneh / drawh;
  } else {
    pview = 1;
  }
  drawcentrex = std::max(draww, 0.0f) * 0.5f;
  drawcentrey = std::max(drawh, 0.0f) * 0.5f;
}

engine::Vec3 Scene_Animation::wholePicturePosition() const { return {-drawcentrex * pview, -drawcentrey * pview, 0}; }

void Scene_Animation::showall() {
  // A tween still running would overwrite the scale and position set here.
  moves_.killAll();
  engine::Node* node = transform.get();
  if (!node) return;
  node->setLocalScale({pview, pview, 1});
  node->setLocalPosition(wholePicturePosition());
}

void Scene_Animation::completeall(float anitime) { moveTo(pview, wholePicturePosition(), 0, anitime); }

float Scene_Animation::regionScale(const smap::SArchiveMapGroup& group) const {
  float scale = 1;
  // The added 1 is the half cell to spare on each side: a region 12 cells wide in a view 10 units
  // wide is shown at 10 / 13, about 0.77.
  const float w = static_cast<float>(group.w) + 1, h = static_cast<float>(group.h) + 1;
  if (viewWidth > 0 && w > viewWidth) scale = std::min(scale, viewWidth / w);
  if (viewHeight > 0 && h > viewHeight) scale = std::min(scale, viewHeight / h);
  return scale;
}

void Scene_Animation::gotogroup(float waittime, float anitime, const smap::SArchiveMapGroup& group) {
  const engine::Vec3 c = regionCentre(group);
  const float s = regionScale(group);
  // The scaled centre is negated to land on the origin: a region with x 4 and w 6 has its centre
  // at 7, so at scale 1 the grid moves to -7.
  moveTo(s, {-c.x * s, -c.y * s, 0}, waittime, anitime);
}

// Uses the scale as given; the limit of regionScale is not applied here.
void Scene_Animation::zoomout(const smap::SArchiveMapGroup& group, float anitime, float scale) {
  const engine::Vec3 c = regionCentre(group);
  moveTo(scale, {-c.x * scale, -c.y * scale, 0}, 0, anitime);
}

void Scene_Animation::moveTo(float scale, engine::Vec3 position, float delay, float duration) {
  moves_.killAll();
  engine::Node* node = transform.get();
  if (!node) return;
  engine::Tweens& tweens = engine::Tweens::current();
  moves_.add(tweens.scale(*node, {scale, scale, 1}, duration).setEase(engine::Ease::InOutCubic).setDelay(delay));
  moves_.add(tweens.localMove(*node, position, duration).setEase(engine::Ease::InOutCubic).setDelay(delay));
}

}  // namespace hotfix
