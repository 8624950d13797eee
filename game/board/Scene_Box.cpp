/*
 * Turns a box's anchor and moving cells into a placed, sized and tinted pair of sprites, and holds
 * the number that decides whether the box may stand. beginDraw, gobyDraw and beginAmend change the
 * anchor and moving cells but not the covered range, so endDraw must follow before area, setError
 * or candraw give a current answer. The node stands on the anchor cell and the sprites are offset
 * from it.
 */
#include "game/board/Scene_Box.h"

#include "framework/FC.h"
#include "game/board/BoardNode.h"
#include "game/board/MaterialManage.h"
#include "game/data/GValue.h"

namespace hotfix {

void Scene_Box::declareBindings(FW::BindTable& t) {
  t.component("icon", icon);
  t.component("yuan", yuan);
}

void Scene_Box::init(engine::Node* parent) {
  go = BoardNode::make(GValue::Scenebox, parent, *this)->handle();
  if (yuan) yuan->node()->setActive(false);
  for (auto* sprite : {icon.get(), yuan.get()})
    if (sprite) sprite->setMaterial(MaterialManage::getXianxingguang());
}

void Scene_Box::clear() {
  Textvalue = 0;
  color = engine::Color::white();
  aloneTile = false;
  iserror = false;
  if (go) go->setActive(false);
  for (auto* sprite : {icon.get(), yuan.get()})
    if (sprite) sprite->setColor(engine::Color::white());
}

void Scene_Box::show(bool visible) {
  if (go) go->setActive(visible);
}

void Scene_Box::beginDraw(int x, int y) {
  drawsx = drawex = x;
  drawsy = drawey = y;
  setPostion();
  drawimage();
}

void Scene_Box::gobyDraw(int x, int y) {
  drawex = x;
  drawey = y;
  drawimage();
}

void Scene_Box::beginAmend(int x, int y) {
  reanchor(x, y);
  setPostion();
  drawimage();
}

void Scene_Box::drawaloneTile(int x, int y, int number, engine::Color c) {
  drawsx = drawex = x;
  drawsy = drawey = y;
  aloneTile = true;
  setPostion();
  drawimage();
  // No drag follows, so the covered range is set here instead of by endDraw: cell (2, 5) covers
  // [2, 3) x [5, 6).
  sx = x;
  sy = y;
  ex = x + 1;
  ey = y + 1;
  setTextAndColor(number, c);
}

void Scene_Box::setTextAndColor(int number, engine::Color c) {
  Textvalue = number;
  color = c;
  for (auto* sprite : {icon.get(), yuan.get()})
    if (sprite) sprite->setColor(c);
}

void Scene_Box::setPostion() {
  if (go) go->setLocalPosition({static_cast<float>(drawsx) + 0.5f, static_cast<float>(drawsy) + 0.5f, 0});
}

void Scene_Box::drawimage() {
  const engine::Vec2 size{static_cast<float>(spanWidth()), static_cast<float>(spanHeight())};
  // Offset of the rectangle's centre from the anchor, negative when the drag goes to lower cells:
  // anchor 5 and moving cell 2 give width 4 and offset -1.5, so the sprite centres on 5.5 - 1.5 =
  // 4, the middle of cells 2 to 5.
  const float cx = static_cast<float>(drawex - drawsx) * 0.5f, cy = static_cast<float>(drawey - drawsy) * 0.5f;
  if (icon) {
    icon->setSize(size);
    icon->node()->setLocalPosition({cx, cy, -1});
  }
  if (yuan) {
    yuan->setSize(size);
    yuan->node()->setLocalPosition({cx, cy, -2});
  }
}

// A number above the area is no error, only unfinished: 6 over 4 cells passes, 3 over 4 cells does
// not. A box without a number is an error only through two.
void Scene_Box::setError(bool two) { iserror = two || (Textvalue >= 1 && Textvalue < area()); }

bool Scene_Box::candraw() const { return Textvalue != 0 && !iserror && Textvalue == area(); }

}  // namespace hotfix
