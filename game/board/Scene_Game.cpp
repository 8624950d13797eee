#include "game/board/Scene_Game.h"

#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/board/Scene_GameBack.h"
#include "game/board/Scene_Tile.h"
#include "game/board/Scene_Tilemapcomplete.h"
#include "game/board/Scene_Tilemapline.h"

namespace hotfix {

Scene_Game::Scene_Game() = default;
Scene_Game::~Scene_Game() = default;

void Scene_Game::declareBindings(FW::BindTable& t) {
  t.component("grid", grid);
  t.component("frame", frame);
  t.component("back", back);
  t.component("Tilemapcomplete", Tilemapcomplete);
  t.node("linegroup", linegroup);
  t.node("boxgroup", boxgroup);
  t.node("tilegroup", tilegroup);
  t.component("tipsbox", tipsbox);
}

void Scene_Game::init(engine::Node*) {}
void Scene_Game::Start() {}
void Scene_Game::setActive(bool) {}
void Scene_Game::startgame(std::shared_ptr<smap::SArchiveMapData>) {}
void Scene_Game::lookgame(std::shared_ptr<smap::SArchiveMapData>) {}
void Scene_Game::Update(float) {}
void Scene_Game::FixedUpdate(float) {}
void Scene_Game::showtips() {}
void Scene_Game::removetips() {}
void Scene_Game::restart() {}
void Scene_Game::lookAll() {}
void Scene_Game::lookGame() {}
void Scene_Game::FinishedDraw() {}
void Scene_Game::gamecanend() {}
void Scene_Game::drawlevel(float, float) {}
void Scene_Game::getnextgroup() {}
void Scene_Game::drawalonebox() {}
void Scene_Game::changecolor() {}
void Scene_Game::getallgroup() {}

}  // namespace hotfix
