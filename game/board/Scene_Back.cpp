#include "game/board/Scene_Back.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/platform/Screen.h"
#include "framework/FC.h"

namespace hotfix {

namespace {

// World units added to the view on each axis before the cover scale is taken.
constexpr float kCoverMargin = 1.0f;

}  // namespace

void Scene_Back::declareBindings(FW::BindTable& t) { t.component("back", back); }

void Scene_Back::init(engine::Node* object) {
  go = engine::Handle<engine::Node>(object);
  FW::FC::UIFormat(*this, object);
  fitView();
}

void Scene_Back::setColor(const std::string&) {}

float Scene_Back::coverScale(engine::Vec2 backSize, engine::Vec2 viewSize) {
  if (backSize.x <= 0 || backSize.y <= 0) return 1;
  return std::max({1.0f, (viewSize.x + kCoverMargin) / backSize.x, (viewSize.y + kCoverMargin) / backSize.y});
}

void Scene_Back::fitView() {
  engine::SpriteRenderer* sprite = back.get();
  if (!sprite || !go) return;
  const engine::Camera* camera = engine::Camera::main(go->scene());
  if (!camera) return;
  // The screen, not the camera's last output: after a resize the camera has not drawn yet.
  const float s = coverScale(sprite->size(), camera->viewSize(engine::Screen::width(), engine::Screen::height()));
  sprite->node()->setLocalScale({s, s, 1});
}

}  // namespace hotfix
