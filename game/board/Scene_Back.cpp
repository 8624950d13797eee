/*
 * Binds the backdrop sprite from a node the caller already made; setColor ignores its argument.
 */
#include "game/board/Scene_Back.h"

#include "framework/FC.h"

namespace hotfix {

void Scene_Back::declareBindings(FW::BindTable& t) { t.component("back", back); }

void Scene_Back::init(engine::Node* object) {
  go = engine::Handle<engine::Node>(object);
  FW::FC::UIFormat(*this, object);
}

void Scene_Back::setColor(const std::string&) {}

}  // namespace hotfix
