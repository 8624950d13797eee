/*
 * Runs a level from set-up to finish. startgame fills grouplist with the regions still to do;
 * drawlevel takes one, openPlay lets input in, and gamecanend records the finished region and
 * schedules the next drawlevel, or ends the level when none is left. Delayed steps go through
 * later into steps_, so that a new set-up or hiding the board cancels them. Pointer input arrives
 * by FixedUpdate and works on box, the box in progress, which belongs to no list until release
 * commits or drops it. grouplist and nextgroup point into gamedata's region map and must not
 * outlive it.
 */
#include "game/board/Scene_Game.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/gfx/CachedLayer.h"
#include "engine/gfx/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "game/board/Scene_Animation.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/board/Scene_GameBack.h"
#include "game/board/Scene_Tile.h"
#include "game/board/Scene_Tilemapcomplete.h"
#include "game/board/Scene_Tilemapline.h"
#include "game/data/FinishedLevels.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/GameNewPlay.h"
#include "puzzle/SMapManage.h"

namespace hotfix {

namespace {

// A board coordinate as a cell index, truncated toward zero; a point no cell can hold (a grid
// without scale) gives a cell far off the board.
int truncateToCell(float v) {
  constexpr float kFar = 1.0e6f;
  // Tested before the cast, because converting a float outside the range of int is undefined. Half
  // the minimum leaves room for later arithmetic on the cell without overflow.
  if (!std::isfinite(v) || v > kFar || v < -kFar) return std::numeric_limits<int>::min() / 2;
  return static_cast<int>(v);
}

// The outline's faint cell lines are composed over the picture's layer, so that they blend over
// it as they would drawn straight.
void composeOutlineOverPicture(engine::Node* outline, engine::Node* picture) {
  auto* lines = outline ? outline->getComponent<engine::CachedLayer>() : nullptr;
  auto* under = picture ? picture->getComponent<engine::CachedLayer>() : nullptr;
  if (lines && under) lines->setUnderlay(engine::Handle<engine::CachedLayer>(under));
}

}  // namespace

Scene_Game::Scene_Game() = default;
// The delayed steps capture this, so none may run after the board is gone.
Scene_Game::~Scene_Game() { steps_.killAll(); }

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

// --- creation ---------------------------------------------------------------------------------

void Scene_Game::init(engine::Node* scene) {
  go = engine::Handle<engine::Node>(scene);
  FW::FC::UIFormat(*this, scene);
  // Needs the handles UIFormat has just bound, as does Start. setActive comes last because it
  // stops the animation that Start makes.
  composeOutlineOverPicture(linegroup.get(), frame ? frame->node()->parent() : nullptr);
  Start();
  setActive(false);
}

void Scene_Game::Start() {
  sback = std::make_unique<Scene_GameBack>(back, frame);
  stilemapcomplete = std::make_unique<Scene_Tilemapcomplete>(Tilemapcomplete);
  stilemapline = std::make_unique<Scene_Tilemapline>(linegroup.get());
  stile = std::make_unique<Scene_Tile>(tilegroup.get());
  sboxgroup = std::make_unique<Scene_Boxgroup>(boxgroup.get());
  animation = std::make_unique<Scene_Animation>(grid ? grid->node() : nullptr);
}

void Scene_Game::setActive(bool active) {
  if (grid) grid->node()->setActive(active);
  if (active) return;
  // A hidden board has no region in play and nothing of its flow left to run.
  steps_.killAll();
  if (animation) animation->stop();
  playing = false;
}

// --- set-ups ----------------------------------------------------------------------------------

void Scene_Game::startgame(std::shared_ptr<smap::SArchiveMapData> record) {
  setUp(std::move(record), true);
  if (!gamedata) return;
  // The returned time t is waited out, plus one second, before the first region: t = 2 starts it
  // after 3 s. When t is 0 there is nothing to wait for, and the camera's own wait is 1 s instead
  // of 0.5 s.
  const float t = stilemapcomplete->drawcompletenode();
  if (grouplist.empty()) {
    // Every region is recorded but the level may not be: the game stopped between writing the
    // level's record and the records that say the level is finished. Finish it now, or the
    // player would face a finished picture with nothing to do and the next level locked.
    later(t + 1.0f, [this] {
      saveLevelRecord();
      finishLevel();
    });
    return;
  }
  if (t > 0) {
    later(t + 1.0f, [this] { drawlevel(0.5f, 1.5f); });
  } else {
    drawlevel(1.0f, 1.5f);
  }
}

// Leaves grouplist empty and starts no region, so playing stays false and the board takes no
// drawing.
void Scene_Game::lookgame(std::shared_ptr<smap::SArchiveMapData> record) {
  setUp(std::move(record), false);
  if (!gamedata) return;
  stilemapcomplete->drawallnode();
}

void Scene_Game::setUp(std::shared_ptr<smap::SArchiveMapData> record, bool play) {
  // Steps left from the last level would otherwise run against the new record.
  steps_.killAll();
  if (!record || !record->am) {
    engine::Log::error("board: a level without its region map cannot be set up");
    nextgroup = nullptr;  // it pointed into the record being dropped
    grouplist.clear();
    gamedata.reset();
    setActive(false);
    return;
  }
  setActive(true);
  gamedata = std::move(record);
  changecolor();
  if (play) {
    getallgroup();
  } else {
    grouplist.clear();
  }
  const smap::SArchiveMap& am = *gamedata->am;
  const engine::Color backcolor =
      GData::levelvo && GData::levelvo->backcolor ? Tools::getcolor(*GData::levelvo->backcolor) : engine::Color::white();
  sback->format(am.w, am.h, backcolor, FW::FC::Res->getAloneSpriteSync("background2"));
  stilemapcomplete->setData(gamedata);
  // Must run while box is still set: a box in progress is in neither list, and the plain reset of
  // box further down would not return it for reuse.
  clearboxes();
  stile->clear();
  stilemapline->clear();
  removetips();
  fitRegionsToPlayArea();  // before the fit: the whole picture's scale keeps inside the area
  animation->init(GData::scenew, GData::sceneh, static_cast<float>(am.w), static_cast<float>(am.h));
  // Also makes the animation forget a region it aimed at in the previous record.
  animation->showall();
  nextgroup = nullptr;
  box = nullptr;
  playing = false;
  mouseIsDown = false;
  pointer_.forget();
}

// Updates the limits alone; the board keeps its scale until the next refit, set-up or move.
void Scene_Game::setPlayArea(engine::Vec2 size) {
  playArea_ = size;
  if (animation) fitRegionsToPlayArea();
}

void Scene_Game::fitRegionsToPlayArea() {
  engine::Vec2 area = playArea_;
  // Until an area is given, the camera's whole view stands in for it.
  if (area.x <= 0 || area.y <= 0) {
    const engine::Camera* camera = go ? engine::Camera::main(go->scene()) : nullptr;
    area = camera ? camera->viewSize(engine::Screen::width(), engine::Screen::height()) : engine::Vec2{};
  }
  animation->viewWidth = area.x;
  animation->viewHeight = area.y;
}

void Scene_Game::refit() {
  if (!gamedata || !animation) return;
  fitRegionsToPlayArea();
  animation->refit();
}

void Scene_Game::changecolor() {
  colorlist.clear();
  for (const auto& c : gamedata->am->colors) colorlist.push_back({c.r, c.g, c.b, c.a});
}

void Scene_Game::getallgroup() {
  grouplist.clear();
  const auto& done = gamedata->cglist;
  // The list holds addresses of the elements of groups, so that vector must not change while a
  // level is set up. With regions 1, 2 and 3 and 2 already in cglist, 1 and 3 are listed in that
  // order.
  for (const auto& g : gamedata->am->groups)
    if (std::find(done.begin(), done.end(), g.id) == done.end()) grouplist.push_back(&g);
}

// The box in progress is handed back first, because the group's own clear covers the committed
// boxes.
void Scene_Game::clearboxes() {
  if (box) {
    sboxgroup->removebox(box, true);
    box = nullptr;
  }
  sboxgroup->clear();
}

void Scene_Game::later(float seconds, std::function<void()> step) {
  steps_.add(engine::Tweens::current().delayedCall(seconds, std::move(step)));
}

// --- the region flow --------------------------------------------------------------------------

PuzzleArguments Scene_Game::puzzleArguments(int tiles, const LevelVO& level) {
  PuzzleArguments a;
  // Whole division, with 0 for a level without a tile count. For 50 tiles and a tilecount of 6, q
  // is 8: mincount is at least 9 and maxcount at most 12, each then bounded by the level's own
  // limits.
  const int q = level.tilecount > 0 ? tiles / level.tilecount : 0;
  a.mincount = std::max(q + 1, level.mintextcount);
  a.maxcount = std::min(static_cast<int>(static_cast<float>(q) * 1.5f), level.maxtextcount);
  a.maxvalue = level.maxtext;
  a.recount = 3;
  return a;
}

bool Scene_Game::adjoins(const smap::SArchiveMapGroup& a, const smap::SArchiveMapGroup& b) {
  // Equality counts, so regions that share an edge or just a corner adjoin: x 0 with width 5 meets
  // x 5, but not x 6.
  return a.x + a.w >= b.x && b.x + b.w >= a.x && a.y + a.h >= b.y && b.y + b.h >= a.y;
}

// On entry nextgroup is still the region just finished, and the first listed region adjoining it
// comes next, so play moves on to a neighbour. Without a previous region or a neighbour the choice
// is random. The chosen region leaves grouplist, which thus holds the regions not yet begun.
void Scene_Game::getnextgroup() {
  if (nextgroup) {
    auto it = std::find_if(grouplist.begin(), grouplist.end(),
                           [this](const smap::SArchiveMapGroup* g) { return adjoins(*g, *nextgroup); });
    if (it != grouplist.end()) {
      // Copied before the erase, which invalidates the iterator.
      nextgroup = *it;
      grouplist.erase(it);
      return;
    }
  }
  if (grouplist.empty()) {
    nextgroup = nullptr;
    return;
  }
  const int index = engine::Random::range(0, static_cast<int>(grouplist.size()));
  nextgroup = grouplist[index];
  grouplist.erase(grouplist.begin() + index);
}

void Scene_Game::drawlevel(float waittime, float anitime) {
  getnextgroup();
  if (!nextgroup) return;
  // Without a level the default LevelVO supplies the limits.
  const LevelVO level = GData::levelvo ? *GData::levelvo : LevelVO{};
  const PuzzleArguments a = puzzleArguments(static_cast<int>(nextgroup->tiles.size()), level);
  std::shared_ptr<smap::SArchiveGameMap> puzzle =
      smap::SMapManage::CreateArchiveGameMap(*nextgroup, a.mincount, a.maxcount, a.maxvalue, a.recount);
  if (!puzzle) {
    // No region comes into play; the tutorial must not hold the player on an empty board.
    GameNewPlay::regionNotGenerated();
    return;
  }
  (GData::asmapdata ? GData::asmapdata : gamedata)->gamemap = puzzle;
  stilemapline->drawline(*nextgroup);
  stile->drawtile(*puzzle, colorlist);
  later(0.5f, [this] { drawalonebox(); });
  // While the look toggle shows the whole picture, the camera stays there until it is toggled.
  if (!GData::islookmode) animation->gotogroup(waittime, anitime, *nextgroup);
  // Play opens when the camera arrives. The shortest timing used, 0.2 + 1.0 s, is still longer
  // than the 0.5 s before the fixed boxes, so those are in place by then. In look mode play opens
  // at the same time, though the camera does not move.
  later(waittime + anitime, [this] { openPlay(); });
}

// playing is set first, since gamecanend does nothing without it. The check is needed here because
// a region whose tiles are all numbered 1 is already covered by fixed boxes, and no release would
// ever ask.
void Scene_Game::openPlay() {
  playing = true;
  reportStartPlay();
  gamecanend();
}

void Scene_Game::drawalonebox() {
  for (const auto& node : stile->tilelist) {
    // The list also holds tiles that are not shown in this region; they are passed over.
    if (!node->isshow || node->txt != 1) continue;
    Scene_Box* fixed = sboxgroup->createbox();
    fixed->drawaloneTile(node->x, node->y, 1, node->color);
    node->setBox(fixed);
    // Committed like a drawn box, so that getbox finds it and other boxes cannot be drawn across
    // it.
    sboxgroup->addbox(fixed);
  }
}

void Scene_Game::gamecanend() {
  if (!playing || !nextgroup || !stile->iscomplete()) return;
  // Closes input at once and keeps the region from being completed twice during the wait for the
  // next one. nextgroup stays set, as getnextgroup looks for its neighbour.
  playing = false;
  const smap::SArchiveMapGroup& done = *nextgroup;
  auto& cglist = gamedata->cglist;
  // A region already recorded is not added again, so its tiles count once in finishcount.
  if (std::find(cglist.begin(), cglist.end(), done.id) == cglist.end()) {
    cglist.push_back(done.id);
    gamedata->finishcount += static_cast<int>(done.tiles.size());
  }
  stilemapcomplete->drawgrouptile(done);
  stilemapline->erasureline();
  stile->erasuretile();
  clearboxes();
  // Saved before the next region or the finish is started, so that the region's completion does
  // not depend on those later steps.
  saveLevelRecord();
  if (!grouplist.empty()) {
    // The zoom takes 1.0 s and the next region is drawn after 1.1 s, so the zoom ends before
    // gotogroup would replace it.
    animation->zoomout(done, 1.0f, 0.5f);
    later(1.1f, [this] { drawlevel(0.2f, 1.0f); });
    reportCompleteMiniLevel();
  } else {
    finishLevel();
  }
}

void Scene_Game::saveLevelRecord() {
  const std::string levelname = GData::levelvo ? GData::levelvo->levelname : std::string();
  // Without a bag or a level there is no place to record the level under, so the map data alone is
  // saved, with an empty name when the level is missing.
  if (!GData::indexbag || !GData::levelvo) {
    GArchive::SaveMapData(*gamedata, levelname);
    return;
  }
  const LevelPlace level{levelname, GData::indexbag->id, GData::indexbag->count, GData::levelvo->id, GData::nextlevel};
  FinishedLevels::saveRegion(*gamedata, level);
}

void Scene_Game::finishLevel() {
  animation->completeall(2.0f);
  reportCompleteLevel();
}

// Like the two reports below, this does nothing when no game screen is found; the board's own flow
// goes on.
void Scene_Game::reportStartPlay() {
  if (auto* view = FW::FView::getView<Ctrl_Game>()) view->startPlay();
}

void Scene_Game::reportCompleteMiniLevel() {
  if (auto* view = FW::FView::getView<Ctrl_Game>()) view->completeMiniLevel();
}

void Scene_Game::reportCompleteLevel() {
  if (auto* view = FW::FView::getView<Ctrl_Game>()) view->completeLevel();
}

// --- ticks ------------------------------------------------------------------------------------

void Scene_Game::Update(float deltaTime) {
  if (stilemapcomplete) stilemapcomplete->Update(deltaTime);
}

void Scene_Game::FixedUpdate(float) {
  // Every step, in play or not, so that each press's owner is known from its start.
  pointer_.step(FW::FView::anyOpenAbove(GValue::Layer_game));
  // Comes before the test of playing, so a lost press gives its box back even when the region is
  // not in play.
  if (pointer_.lost()) dropPress();
  if (!playing) return;
  // The press is handled before the move, so a box begun in this step can already follow the
  // pointer.
  mouseLeft();
  mousemove();
}

// --- hints, restart, look ---------------------------------------------------------------------

void Scene_Game::showtips() {
  if (!playing) return;
  std::vector<const SceneTileNode*> free;
  for (const auto& node : stile->tilelist)
    if (node->isshow && node->txt > 0 && !node->box) free.push_back(node.get());
  if (free.empty()) return;
  // Picks a random uncovered number, then marks the rectangle around all shown tiles that share
  // its tips id.
  const SceneTileNode* pick = free[engine::Random::range(0, static_cast<int>(free.size()))];
  tipsid = pick->data ? pick->data->tips : 0;
  // Starts inverted, so that the first matching tile sets both corners. Tiles from (3, 2) to (5,
  // 3) give a 3 x 2 box centred at (4.5, 3); the far corner is inclusive, hence the + 1 in the
  // size.
  tipsx = tipsy = 9999;
  tipex = tipey = 0;
  for (const auto& node : stile->tilelist) {
    if (!node->isshow || !node->data || node->data->tips != tipsid) continue;
    tipsx = std::min(tipsx, node->x);
    tipsy = std::min(tipsy, node->y);
    tipex = std::max(tipex, node->x);
    tipey = std::max(tipey, node->y);
  }
  if (!tipsbox) return;
  const float w = static_cast<float>(tipex - tipsx + 1), h = static_cast<float>(tipey - tipsy + 1);
  tipsbox->node()->setActive(true);
  tipsbox->setSize({w, h});
  tipsbox->node()->setLocalPosition({static_cast<float>(tipsx) + w * 0.5f, static_cast<float>(tipsy) + h * 0.5f, 0});
}

void Scene_Game::removetips() {
  if (tipsbox) tipsbox->node()->setActive(false);
  // The corners tipsx to tipey keep their values, and getCandraw goes on comparing with them
  // during the tutorial.
  tipsid = 0;
}

void Scene_Game::restart() {
  if (!playing) return;
  removetips();
  clearboxes();
  stile->removeallbox();
  // Comes last, because clearboxes has taken the fixed boxes away as well.
  drawalonebox();
}

// Moves the camera alone: the region stays in play, and lookGame can return to it.
void Scene_Game::lookAll() {
  if (animation) animation->completeall(2.0f);
}

void Scene_Game::lookGame() {
  if (!animation || !nextgroup) return;
  animation->gotogroup(0.5f, 1.5f, *nextgroup);
}

void Scene_Game::FinishedDraw() { GameNewPlay::FinishedDraw(); }

// --- pointer input ----------------------------------------------------------------------------

void Scene_Game::getMouseInTile(int& x, int& y) const {
  // An early return leaves a cell far off the board, which callers treat as no tile.
  x = y = std::numeric_limits<int>::min() / 2;
  if (!grid || !go) return;
  const engine::Camera* camera = engine::Camera::main(go->scene());
  if (!camera) return;
  const engine::Vec2 screen = engine::Input::position();
  const engine::Vec3 p = camera->screenToWorld({screen.x, screen.y, 0});
  const engine::Node* g = grid->node();
  const engine::Vec3 origin = g->worldPosition();
  const engine::Vec3 s = g->localScale();
  // Reverses the grid's transform: with the origin at -5 and scale 0.5, a point at x = -1.2 gives
  // 7.6, so cell 7. Reading the current scale keeps this right while the board is moving.
  x = truncateToCell((p.x - origin.x) / s.x);
  y = truncateToCell((p.y - origin.y) / s.y);
}

void Scene_Game::mouseLeft() {
  // Comparing the pointer with mouseIsDown turns a held state into one press and one release.
  const bool held = pointer_.held();
  if (held && !mouseIsDown) {
    press();
  } else if (!held && mouseIsDown) {
    release();
  }
}

void Scene_Game::press() {
  // Set even when the press misses the tiles or hits a fixed box. Such a press has no box, so
  // dragging it onto the board draws nothing until the next press.
  mouseIsDown = true;
  int x, y;
  getMouseInTile(x, y);
  SceneTileNode* tile = stile->getGameTile(x, y);
  if (!tile) {
    box = nullptr;
    return;
  }
  box = sboxgroup->getbox(x, y);
  if (box && box->aloneTile) {
    box = nullptr;
    return;
  }
  if (box) {
    box->beginAmend(x, y);
    stile->changebox(*box);
    // The box leaves the committed list uncleared. Were it still listed, getbox would find it in
    // mousemove and it would block its own changes.
    sboxgroup->removebox(box, false);
    setBoxTextAndColor();
  } else {
    box = sboxgroup->createbox();
    box->beginDraw(x, y);
    // A new box covers one cell, so that tile's number is enough and no count over the range is
    // needed.
    if (tile->txt >= 1) box->setTextAndColor(tile->txt, tile->color);
  }
  FW::FSound::playSound(GValue::Sound_GameMouseDown);
}

void Scene_Game::mousemove() {
  if (!pointer_.held() || !mouseIsDown || !box) return;
  int x, y;
  getMouseInTile(x, y);
  if (x == box->drawex && y == box->drawey) return;
  // The candidate rectangle runs from the anchor to the pointer in either direction: anchor (2, 3)
  // and pointer (4, 1) give x 2 to 4 and y 1 to 3, nine cells. One missing tile or one cell of a
  // committed box refuses the whole step, and the box keeps its last extent.
  const int x0 = std::min(box->drawsx, x), x1 = std::max(box->drawsx, x);
  const int y0 = std::min(box->drawsy, y), y1 = std::max(box->drawsy, y);
  for (int cy = y0; cy <= y1; ++cy)
    for (int cx = x0; cx <= x1; ++cx)
      if (!stile->getGameTile(cx, cy) || sboxgroup->getbox(cx, cy)) return;
  // The span is updated before the count, which reads the box's range and supplies the flag for
  // setError.
  box->gobyDraw(x, y);
  box->endDraw();
  const bool two = setBoxTextAndColor();
  stile->changebox(*box);
  box->setError(two);
}

// Scans the range row by row, with ex and ey exclusive. The first number found gives the box its
// number and colour, and a further one makes the result true: 4 followed by 6 shows 4 and returns
// true. A range without numbers gives 0 and white.
bool Scene_Game::setBoxTextAndColor() {
  int number = 0;
  engine::Color c = engine::Color::white();
  bool two = false;
  for (int y = box->sy; y < box->ey; ++y)
    for (int x = box->sx; x < box->ex; ++x) {
      const SceneTileNode* tile = stile->getGameTile(x, y);
      if (!tile || tile->txt < 1) continue;
      if (number == 0) {
        number = tile->txt;
        c = tile->color;
      } else {
        two = true;
      }
    }
  box->setTextAndColor(number, c);
  return two;
}

// Needs a box in progress. The number must equal the area, so a 6 is accepted on 2 x 3 cells but
// not on 2 x 2. Up to step 8 of the tutorial the box must also match the hint's rectangle exactly;
// the + 1 turns the hint's inclusive corner into the box's exclusive one.
bool Scene_Game::getCandraw() const {
  if (box->Textvalue == 0 || box->iserror) return false;
  if (box->Textvalue != box->area()) return false;
  if (GameNewPlay::isnewplay() && GameNewPlay::step <= 8)
    return box->sx == tipsx && box->sy == tipsy && box->ex == tipex + 1 && box->ey == tipey + 1;
  return true;
}

// Ends a press like a refused release, but without the sound. A committed box that was being
// amended is lost too, since press has already taken it off the list.
void Scene_Game::dropPress() {
  mouseIsDown = false;
  if (!box) return;
  box->endDraw();
  stile->setdrawbox(*box, false);
  sboxgroup->removebox(box, true);
  box = nullptr;
}

void Scene_Game::release() {
  mouseIsDown = false;
  if (!box) return;
  box->endDraw();
  const bool ok = getCandraw();
  // Must see the box while it still has its range, which removebox clears when it returns the box
  // for reuse.
  stile->setdrawbox(*box, ok);
  if (ok) {
    sboxgroup->addbox(box);
    removetips();
    FW::FSound::playSound(GValue::Sound_GameMouseUpRight);
    // Let go before gamecanend, whose clearboxes would otherwise take the committed box for one in
    // progress.
    box = nullptr;
    gamecanend();
    GameNewPlay::FinishedDraw();
  } else {
    sboxgroup->removebox(box, true);
    FW::FSound::playSound(GValue::Sound_GameMouseUpError);
    box = nullptr;
  }
}

}  // namespace hotfix
