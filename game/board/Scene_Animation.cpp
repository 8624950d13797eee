/*
 * Turns each request for a view into one scale and one position of the grid node. fit derives the
 * whole picture's scale from the sizes given to init and the view limits, so those limits must be
 * set before init or refit; regionScale and centredAt do the same for a region. showall and refit
 * apply the result at once, the timed moves go through moveTo. The aimed region is kept as a
 * pointer, so its record must live as long as the aim.
 */
#include "game/board/Scene_Animation.h"

#include <algorithm>

#include "engine/gfx/CachedLayer.h"
#include "engine/tween/Tweens.h"

namespace hotfix {

namespace {

// A region at x 4 with width 5 has its centre at 6.5.
engine::Vec3 regionCentre(const smap::SArchiveMapGroup& g) {
  return {static_cast<float>(g.x) + static_cast<float>(g.w) * 0.5f, static_cast<float>(g.y) + static_cast<float>(g.h) * 0.5f,
          0};
}

}  // namespace

Scene_Animation::Scene_Animation(engine::Node* grid) : transform(grid) {}

void Scene_Animation::init(float scenew, float sceneh, float draww, float drawh) {
  scenew_ = scenew, sceneh_ = sceneh, draww_ = draww, drawh_ = drawh;
  fit();
  drawcentrex = std::max(draww, 0.0f) * 0.5f;
  drawcentrey = std::max(drawh, 0.0f) * 0.5f;
}

void Scene_Animation::fit() {
  const bool wide = draww_ > 0, tall = drawh_ > 0;
  if (wide && tall) {
    // The smaller ratio keeps both sides inside: a 20 x 20 picture in a 10 x 16 scene gets
    // min(0.5, 0.8) = 0.5.
    pview = std::min(scenew_ / draww_, sceneh_ / drawh_);
  } else if (wide) {
    pview = scenew_ / draww_;
  } else if (tall) {
    pview = sceneh_ / drawh_;
  } else {
    pview = 1;
  }
  // The view limits can lower the scale but not raise it: at 0.5, a view 8 wide brings a picture
  // 20 wide down to 0.4.
  if (wide && viewWidth > 0) pview = std::min(pview, viewWidth / draww_);
  if (tall && viewHeight > 0) pview = std::min(pview, viewHeight / drawh_);
}

void Scene_Animation::refit() {
  fit();
  if (aim_ == Aim::wholePicture) {
    showall();
  } else if (aim_ == Aim::region && aimGroup_) {
    // A tween still running would overwrite the scale and position set here.
    moves_.killAll();
    if (engine::Node* node = transform.get()) {
      const float s = regionScale(*aimGroup_);
      node->setLocalScale({s, s, 1});
      node->setLocalPosition(centredAt(*aimGroup_, s));
      composeLayersAt(s);
    }
  }
}

void Scene_Animation::aimAt(Aim aim, const smap::SArchiveMapGroup* group) {
  aim_ = aim;
  aimGroup_ = group;
}

// The centre c lands on the origin when p = -s * c; a picture 20 wide at scale 0.5 gives x = -5.
engine::Vec3 Scene_Animation::wholePicturePosition() const { return {-drawcentrex * pview, -drawcentrey * pview, 0}; }

void Scene_Animation::showall() {
  aimAt(Aim::wholePicture);
  moves_.killAll();
  engine::Node* node = transform.get();
  if (!node) return;
  node->setLocalScale({pview, pview, 1});
  node->setLocalPosition(wholePicturePosition());
  composeLayersAt(pview);
}

void Scene_Animation::stop() {
  moves_.killAll();
  // The move ends at a scale nobody asked for, so the layers are composed again for the one it
  // reached.
  if (engine::Node* node = transform.get()) composeLayersAt(node->localScale().y);
}

void Scene_Animation::composeLayersAt(float scale) {
  engine::Node* node = transform.get();
  if (!node) return;
  // The parent's scale counts too, since the layers rest at the product of both.
  const float parent = node->parent() ? node->parent()->worldScale().y : 1.0f;
  node->walk([&](engine::Node& n) {
    for (engine::CachedLayer* layer : n.getComponents<engine::CachedLayer>()) layer->setRestScale(scale * parent);
    return true;
  });
}

void Scene_Animation::completeall(float anitime) {
  moveTo(pview, wholePicturePosition(), 0, anitime);
  aimAt(Aim::wholePicture);
}

float Scene_Animation::regionScale(const smap::SArchiveMapGroup& group) const {
  float scale = 1;
  // The extra cell is the half cell spared on each side: a region 9 wide in a view 8 wide gives 8
  // / 10 = 0.8.
  const float w = static_cast<float>(group.w) + 1, h = static_cast<float>(group.h) + 1;
  if (viewWidth > 0 && w > viewWidth) scale = std::min(scale, viewWidth / w);
  if (viewHeight > 0 && h > viewHeight) scale = std::min(scale, viewHeight / h);
  return scale;
}

engine::Vec3 Scene_Animation::centredAt(const smap::SArchiveMapGroup& group, float scale) {
  const engine::Vec3 c = regionCentre(group);
  return {-c.x * scale, -c.y * scale, 0};
}

void Scene_Animation::gotogroup(float waittime, float anitime, const smap::SArchiveMapGroup& group) {
  const float s = regionScale(group);
  moveTo(s, centredAt(group, s), waittime, anitime);
  aimAt(Aim::region, &group);
}

void Scene_Animation::zoomout(const smap::SArchiveMapGroup& group, float anitime, float scale) {
  moveTo(scale, centredAt(group, scale), 0, anitime);
  aimAt(Aim::passing);
}

void Scene_Animation::moveTo(float scale, engine::Vec3 position, float delay, float duration) {
  moves_.killAll();
  engine::Node* node = transform.get();
  if (!node) return;
  // Done before the delay runs out, so the layers are ready for the end scale when the move
  // starts.
  composeLayersAt(scale);
  engine::Tweens& tweens = engine::Tweens::current();
  moves_.add(tweens.scale(*node, {scale, scale, 1}, duration).setEase(engine::Ease::InOutCubic).setDelay(delay));
  moves_.add(tweens.localMove(*node, position, duration).setEase(engine::Ease::InOutCubic).setDelay(delay));
}

}  // namespace hotfix
