/*
 * Keeps one tile's node, colours and box link in step. setData and setPosition fill the tile,
 * show(true) leaves it active at scale 0, and showani grows it to full size; setBox then switches
 * the number between its own colour and white. The scale tweens go into scaling_, which is emptied
 * before a new one starts, so that one animation at a time owns the scale.
 */
#include "game/board/SceneTileNode.h"

#include <algorithm>
#include <string>

#include "engine/tween/Tweens.h"
#include "framework/FC.h"
#include "game/board/BoardNode.h"
#include "game/board/MaterialManage.h"
#include "game/data/GValue.h"

namespace hotfix {

void SceneTileNode::declareBindings(FW::BindTable& t) {
  t.component("icon", icon);
  t.component("text", text);
}

void SceneTileNode::init(engine::Node* parent) {
  go = BoardNode::make(GValue::Scenetile, parent, *this)->handle();
  if (icon) icon->setMaterial(MaterialManage::getuitilematerial());
}

void SceneTileNode::show(bool visible) {
  engine::Node* node = go.get();
  if (!node) return;
  if (visible) {
    // A tween left from an earlier use would go on writing the scale that is set to 0 below.
    scaling_.killAll();
    node->setActive(true);
    isshow = true;
    if (icon) icon->node()->setActive(false);
    node->setLocalScale({0, 0, 0});
  } else {
    node->setActive(false);
    isshow = false;
  }
}

// Resets the state alone: the node stays as it is until show or setData touches it, and box is
// dropped without the recolouring setBox does.
void SceneTileNode::clear() {
  isshow = false;
  box = nullptr;
  data.reset();
  txt = 0;
  color = engine::Color::white();
}

void SceneTileNode::setPosition(int cellX, int cellY) {
  x = cellX;
  y = cellY;
  // Cell x spans x to x + 1, so cell (3, 5) is centred at (3.5, 5.5).
  if (go) go->setLocalPosition({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0});
}

engine::Color SceneTileNode::numberColor(engine::Color c) {
  // The sum of the channels decides: (0.1, 0.1, 0.2) adds up to 0.4 and becomes (0.4, 0.4, 0.5),
  // while (0.5, 0, 0) is kept.
  if (c.r + c.g + c.b < 0.5f) return {c.r + 0.3f, c.g + 0.3f, c.b + 0.3f, c.a};
  return c;
}

void SceneTileNode::setData(const smap::SArchiveGameMapTile& tile, engine::Color c) {
  data = tile;
  txt = tile.text;
  color = c;
  textcolor = numberColor(c);
  if (icon) icon->setColor(c);
  if (!text) return;
  if (txt <= 0) {
    text->node()->setActive(false);
    return;
  }
  text->node()->setActive(true);
  text->setColor(textcolor);
  // Suffixes start at 0, so number 1 takes suffix 0; a number above NumberSpriteCount shows the
  // last sprite.
  const int suffix = std::min(txt, GValue::NumberSpriteCount) - 1;
  text->setSprite(FW::FC::Res->getSpriteSync(GValue::NumberSheet, GValue::NumberSprite + std::to_string(suffix)));
}

void SceneTileNode::setBox(Scene_Box* b) {
  // A box reported again for a tile it already covers must not restart the pulse.
  if (b == box) return;
  box = b;
  if (txt <= 0 || !text) return;
  if (b) {
    text->setColor(completecolor);
    ani1();
  } else {
    text->setColor(textcolor);
  }
}

void SceneTileNode::scaleTo(engine::Vec3 to, float duration, float delay) {
  engine::Node* node = go.get();
  if (!node) return;
  engine::Tweener& t = engine::Tweens::current().scale(*node, to, duration);
  t.setEase(engine::Ease::InOutCubic);
  t.setDelay(delay);
  scaling_.add(t);
}

void SceneTileNode::showani(float delay) {
  scaling_.killAll();
  scaleTo({1, 1, 1}, 0.5f, delay);
}

void SceneTileNode::hadeani(float delay) {
  scaling_.killAll();
  scaleTo({0, 0, 0}, 0.5f, delay);
}

void SceneTileNode::ani1() {
  engine::Node* node = go.get();
  if (!node) return;
  engine::Tweens& tweens = engine::Tweens::current();
  // The pulse takes over from a pop-in still running, so the two never fight over the scale.
  scaling_.killAll();
  engine::Sequence& pulse = tweens.sequence();
  pulse.append(tweens.scale(*node, {1.2f, 1.2f, 1}, 0.3f));
  // Ending at 1 also brings a tile to full size when the pulse cut its pop-in short.
  pulse.append(tweens.scale(*node, {1, 1, 1}, 0.2f));
  scaling_.add(pulse);
}

}  // namespace hotfix
