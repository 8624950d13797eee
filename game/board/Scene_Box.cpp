#include "game/board/Scene_Box.h"

namespace hotfix {

void Scene_Box::declareBindings(FW::BindTable& t) {
  t.component("icon", icon);
  t.component("yuan", yuan);
}

void Scene_Box::init(engine::Node*) {}
void Scene_Box::clear() {}
void Scene_Box::show(bool) {}
void Scene_Box::beginDraw(int, int) {}
void Scene_Box::gobyDraw(int, int) {}
void Scene_Box::endDraw() {}
void Scene_Box::beginAmend(int, int) {}
void Scene_Box::drawaloneTile(int, int, int, engine::Color) {}
void Scene_Box::setTextAndColor(int, engine::Color) {}
void Scene_Box::setPostion() {}
void Scene_Box::drawimage() {}
void Scene_Box::setError(bool) {}
bool Scene_Box::candraw() const { return false; }
bool Scene_Box::inposition(int, int) const { return false; }

}  // namespace hotfix
