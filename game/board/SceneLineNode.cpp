/*
 * Builds the node of one outline cell, places it on the board and picks its four corner sprites.
 * init has to run first: it makes the node and fills the handles, and the other methods skip
 * whatever handle is empty.
 */
#include "game/board/SceneLineNode.h"

#include <string>

#include "framework/FC.h"
#include "game/board/BoardNode.h"
#include "game/data/GValue.h"

namespace hotfix {

namespace {

void setCorner(engine::Handle<engine::SpriteRenderer>& corner, const char* sheet, int mask) {
  if (!corner) return;
  // The sprite name is the sheet name plus the mask: sheet "biankuang_1" with mask 5 asks for
  // "biankuang_1_5".
  corner->setSprite(FW::FC::Res->getSpriteSync(sheet, std::string(sheet) + "_" + std::to_string(mask)));
}

}  // namespace

void SceneLineNode::declareBindings(FW::BindTable& t) {
  t.component("lineback", lineback);
  t.component("linebox_1", linebox_1);
  t.component("linebox_2", linebox_2);
  t.component("linebox_4", linebox_4);
  t.component("linebox_8", linebox_8);
}

void SceneLineNode::init(engine::Node* parent) {
  go = BoardNode::make(GValue::Sceneline, parent, *this)->handle();
}

void SceneLineNode::setPosition(int cellX, int cellY) {
  x = cellX;
  y = cellY;
  // Cells are one unit wide and the node sits at the cell's centre, so cell 3 is placed at 3.5.
  if (go) go->setLocalPosition({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, 0});
}

void SceneLineNode::show(bool value) {
  if (go) go->setActive(value);
  isshow = value;
}

void SceneLineNode::setboxvalue(int v1, int v2, int v3, int v4) {
  setCorner(linebox_1, "biankuang_1", v1);
  setCorner(linebox_2, "biankuang_2", v2);
  setCorner(linebox_4, "biankuang_4", v3);
  setCorner(linebox_8, "biankuang_8", v4);
}

}  // namespace hotfix
