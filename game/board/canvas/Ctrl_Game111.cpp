/*
 * Runs the canvas board's screen: it builds the picture and play-area objects over the bound nodes
 * and turns button clicks into a laid-out puzzle. Opening stores the picture's origin and palette
 * from the shared level record. A test click then picks a region id, createplaymap has the
 * generator build that region's puzzle and hands it to gameplay, and move shifts the group. The
 * palette must be loaded before a puzzle can be laid out, and the puzzle stored in GData before
 * move runs.
 */
#include "game/board/canvas/Ctrl_Game111.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/util/Random.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/Scene_Game.h"
#include "game/board/canvas/CanvasPlacement.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/screens/GameScreenRoutes.h"
#include "puzzle/SArchiveMapData.h"
#include "puzzle/SMapManage.h"

namespace hotfix {

void Ctrl_Game111::init() {
  layer = GValue::Layer_game;
  template_ = GValue::ViewGame;
}

void Ctrl_Game111::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("ButtonPause", ButtonPause);
  t.component("ButtonTest", ButtonTest);
  t.node("group", group);
  t.node("completegroup", completegroup);
  t.node("gamegroup", gamegroup);
}

void Ctrl_Game111::Start() {
  gamecomplete = std::make_unique<Ctrl_GameComplete>(completegroup.get());
  gameplay = std::make_unique<Ctrl_GamePlay>(gamegroup.get());
  if (ButtonPause) ButtonPause->onClick.addListener([this] { pauselick(); });
  if (ButtonTest) ButtonTest->onClick.addListener([this] { testclick(); });
}

void Ctrl_Game111::onOpen() {
  if (GData::asmapdata && GData::asmapdata->am) createmap();
}

void Ctrl_Game111::Update(float dt) {
  if (GData::scene) GData::scene->Update(dt);
}

void Ctrl_Game111::FixedUpdate(float dt) {
  if (GData::scene) GData::scene->FixedUpdate(dt);
}

void Ctrl_Game111::pauselick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  close();
  GameScreenRoutes::openLevelList();
}

void Ctrl_Game111::testclick() {
  FW::FSound::playSound(GValue::Sound_Btn);
  if (!GData::asmapdata || !GData::asmapdata->am) {
    engine::Log::error("Ctrl_Game111: no level record in play");
    return;
  }
  indexid = engine::Random::range(1, static_cast<int>(GData::asmapdata->am->groups.size()));
  // move reads the puzzle that createplaymap has just stored, so it runs only on success; after a
  // failure the group stays where it was.
  if (createplaymap()) move();
}

void Ctrl_Game111::createmap() {
  if (!GData::asmapdata || !GData::asmapdata->am) return;
  const smap::SArchiveMap& am = *GData::asmapdata->am;
  // Cell (0, 0) lies (w - 1) half tiles left of the middle: with w = 10 the first centre is at -9
  // half tiles and the last at +9.
  orgin = {-GValue::tilehalf * static_cast<float>(am.w - 1), -GValue::tilehalf * static_cast<float>(am.h - 1)};
  colorlist.clear();
  for (const smap::SArchiveColor& c : am.colors) colorlist.push_back({c.r, c.g, c.b, c.a});
  if (gamecomplete) gamecomplete->CreateCompleteTile(orgin, colorlist);
}

bool Ctrl_Game111::createplaymap() {
  if (!GData::asmapdata || !GData::asmapdata->am || !gameplay) return false;
  const smap::SArchiveMapGroup* region = nullptr;
  for (const smap::SArchiveMapGroup& g : GData::asmapdata->am->groups) {
    if (g.id == indexid) {
      region = &g;
      break;
    }
  }
  if (!region) {
    engine::Log::error("Ctrl_Game111: the level record has no region " + std::to_string(indexid));
    return false;
  }
  if (colorlist.empty()) {
    engine::Log::error("Ctrl_Game111: the picture's palette is not loaded; region " + std::to_string(indexid) +
                       " is not laid out");
    return false;
  }
  // Two of the generator's arguments grow with the region: 23 tiles give k = 4, so 5 and 6 are
  // passed; fewer than 5 tiles give k = 0, so 1 and 0.
  const int k = static_cast<int>(region->tiles.size()) / 5;
  auto puzzle = smap::SMapManage::CreateArchiveGameMap(*region, k + 1, static_cast<int>(static_cast<float>(k) * 1.5f),
                                                       10, 3);
  if (!puzzle) {
    engine::Log::error("Ctrl_Game111: the generator found no puzzle for region " + std::to_string(indexid));
    return false;
  }
  // Reached only once each check has passed, so a failed attempt leaves the tiles, the boxes and
  // the stored puzzle as they were.
  gameplay->CreateGamePlay(puzzle, orgin, colorlist);
  GData::asmapdata->gamemap = puzzle;
  return true;
}

void Ctrl_Game111::move() {
  if (!group || !GData::asmapdata || !GData::asmapdata->am || !GData::asmapdata->gamemap) return;
  const auto W = static_cast<float>(GData::asmapdata->am->w);
  const auto H = static_cast<float>(GData::asmapdata->am->h);
  const smap::SArchiveGameMap& p = *GData::asmapdata->gamemap;
  const auto x = static_cast<float>(p.x), y = static_cast<float>(p.y);
  const auto w = static_cast<float>(p.w), h = static_cast<float>(p.h);
  // Picture centre minus puzzle centre, in cells, then scaled: with W = 10, w = 4 and x = 2 the
  // puzzle's centre is 4 cells from the left edge and the picture's is 5, so the group moves 64
  // units right.
  canvas::placeAt(*group, {GValue::tilesize * (W / 2 - (w / 2 + x)), GValue::tilesize * (H / 2 - (h / 2 + y))});
}

}  // namespace hotfix
