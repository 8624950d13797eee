/*
 * Lays out a puzzle from pooled nodes and turns the polled pointer into boxes. CreateGamePlay
 * replaces the whole board; after that mouseLeft detects presses and releases, and mousemove
 * stretches the box in between. A box being drawn is held in `box` and stays out of `boxlist`,
 * which holds the committed and fixed ones; the overlap test and the return of nodes to the pool
 * both rely on that split. Each tile also points to its covering box, and the end test reads those
 * pointers.
 */
#include "game/board/canvas/Ctrl_GamePlay.h"

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "framework/FC.h"
#include "framework/FPool.h"
#include "game/data/GData.h"
#include "game/data/GValue.h"
#include "puzzle/SArchiveMapData.h"

namespace hotfix {

namespace {

// Brings `list` to `count` nodes of class T under `parent`: surplus nodes go back to the pool
// from the front, missing ones come from the pool (fewer when the template cannot be loaded).
template <class T>
void resizeTo(std::vector<T*>& list, std::size_t count, engine::Node* parent, const char* templateName) {
  while (list.size() > count) {
    FW::FPool<T>::PutNode(list.front());
    list.erase(list.begin());
  }
  while (list.size() < count) {
    T* node = FW::FPool<T>::GetNode(parent, templateName);
    // Without this exit the loop would never end when no node can be had; callers therefore loop
    // over the list's real size, not the wanted count.
    if (!node) return;
    list.push_back(node);
  }
}

}  // namespace

// A null play area leaves the rectangle and the group handles empty, and sceneToRect then answers
// (0, 0).
Ctrl_GamePlay::Ctrl_GamePlay(engine::Node* playArea) : go(playArea) {
  if (!playArea) return;
  rt = playArea->getComponent<engine::RectTransform>();
  FW::FC::UIFormat(*this, playArea);
}

void Ctrl_GamePlay::declareBindings(FW::BindTable& t) {
  t.node("gamelinegroup", gamelinegroup);
  t.node("gametilegroup", gametilegroup);
  t.node("gameboxgroup", gameboxgroup);
}

// The steps depend on each other: the puzzle, origin and palette are stored first because the
// later steps read them; createtiles clears the tiles' pointers to the boxes just returned to the
// pool; createalonebox comes last because it reads the tiles' numbers and colours and sets their
// boxes.
void Ctrl_GamePlay::CreateGamePlay(std::shared_ptr<smap::SArchiveGameMap> puzzle, engine::Vec2 origin,
                                   std::vector<engine::Color> colours) {
  agmap = std::move(puzzle);
  orgin = origin;
  colorlist = std::move(colours);
  removeallbox();
  createlines();
  createtiles();
  createalonebox();
}

// The box in progress is not in boxlist, so it needs its own return to the pool, and no box is
// returned twice.
void Ctrl_GamePlay::removeallbox() {
  for (Ctrl_GameSelectBox* b : boxlist) FW::FPool<Ctrl_GameSelectBox>::PutNode(b);
  boxlist.clear();
  // A box in progress belongs to the puzzle that is going away.
  if (box) FW::FPool<Ctrl_GameSelectBox>::PutNode(box);
  box = nullptr;
  mouseIsDown = false;
}

void Ctrl_GamePlay::createlines() {
  // Without a puzzle the count is 0, which empties the list, so the loop below never touches the
  // null agmap.
  const std::size_t count = agmap ? agmap->tiles.size() : 0;
  resizeTo(linelist, count, gamelinegroup.get(), GValue::GameLine);
  for (std::size_t i = 0; i < linelist.size(); ++i) linelist[i]->setData(agmap->tiles[i], *agmap, orgin);
}

void Ctrl_GamePlay::createtiles() {
  const std::size_t count = agmap ? agmap->tiles.size() : 0;
  resizeTo(tilelist, count, gametilegroup.get(), GValue::GameTile);
  for (std::size_t i = 0; i < tilelist.size(); ++i) tilelist[i]->setData(agmap->tiles[i], *agmap, orgin, colorlist);
}

void Ctrl_GamePlay::createalonebox() {
  if (!agmap) return;
  for (Ctrl_GameTile* tile : tilelist) {
    // A tile numbered 1 can only be covered by a box of one cell, so its answer is laid in
    // advance.
    if (tile->text != 1) continue;
    auto* fixed = FW::FPool<Ctrl_GameSelectBox>::GetNode(gameboxgroup.get(), GValue::GameSelectBox);
    if (!fixed) return;
    fixed->drawaloneTile(tile->tiledata.x + agmap->x, tile->tiledata.y + agmap->y, orgin, 1, tile->color);
    // Comes after drawaloneTile because setBox copies the box's colour at the moment of the call.
    tile->setBox(fixed);
    boxlist.push_back(fixed);
  }
}

Ctrl_GamePlay::Cell Ctrl_GamePlay::getMousePoint(engine::Vec2 local) const {
  if (!GData::asmapdata || !GData::asmapdata->am) return {-1, -1};
  const float hw = static_cast<float>(GData::asmapdata->am->w) * 0.5f * GValue::tilesize;
  const float hh = static_cast<float>(GData::asmapdata->am->h) * 0.5f * GValue::tilesize;
  // Tested before the cast, which cuts towards zero and would turn a point just left of the
  // picture into column 0.
  if (local.x > hw || local.x < -hw || local.y > hh || local.y < -hh) return {-1, -1};
  // Moves the zero point to the bottom left corner and divides: in a picture 10 cells wide hw is
  // 320, so local x = 100 gives 420 / 64, column 6.
  return {static_cast<int>((local.x + hw) / GValue::tilesize), static_cast<int>((local.y + hh) / GValue::tilesize)};
}

engine::Vec2 Ctrl_GamePlay::sceneToRect(engine::Vec2 screen) const {
  if (!rt) return {0, 0};
  const engine::Canvas* canvas = engine::Canvas::of(*rt->node());
  std::optional<engine::Vec2> local = canvas ? canvas->screenToLocal(*rt, screen) : std::nullopt;
  return local.value_or(engine::Vec2{0, 0});
}

Ctrl_GamePlay::Cell Ctrl_GamePlay::getMouseInTile(engine::Vec2 screen) const {
  return getMousePoint(sceneToRect(screen));
}

Ctrl_GameTile* Ctrl_GamePlay::getGameTile(int x, int y) const {
  if (!agmap) return nullptr;
  for (Ctrl_GameTile* tile : tilelist) {
    // Takes picture cells, while tiles store puzzle-relative ones, so the puzzle's place is
    // subtracted; boxes are kept in picture cells and need no shift in getGameBox.
    if (tile->inposition(x - agmap->x, y - agmap->y)) return tile;
  }
  return nullptr;
}

Ctrl_GameSelectBox* Ctrl_GamePlay::getGameBox(int x, int y) const {
  for (Ctrl_GameSelectBox* b : boxlist) {
    if (b->inposition(x, y)) return b;
  }
  return nullptr;
}

// Compares the button with the remembered state, so a held button gives one press and one release
// however often this is polled.
void Ctrl_GamePlay::mouseLeft() {
  const bool held = engine::Input::primaryHeld();
  if (held && !mouseIsDown) {
    press();
  } else if (!held && mouseIsDown) {
    release();
  }
}

void Ctrl_GamePlay::press() {
  // Set even when no box starts, so that a button held down off the tiles and dragged onto them
  // does not begin one.
  mouseIsDown = true;
  const Cell c = getMouseInTile(engine::Input::position());
  Ctrl_GameTile* tile = getGameTile(c.first, c.second);
  if (!tile) {
    box = nullptr;
    return;
  }
  Ctrl_GameSelectBox* covering = getGameBox(c.first, c.second);
  // A fixed box cannot be amended; with `box` null, mousemove and release leave it alone.
  if (covering && covering->aloneTile) {
    box = nullptr;
    return;
  }
  if (covering) {
    for (Ctrl_GameTile* t : tilelist) {
      if (t->box == covering) t->setBox(nullptr);
    }
    covering->beginAmend(c.first, c.second);
    // Taken out of the list while it is amended; otherwise canspan would find the box's own old
    // cells occupied and refuse each step over them.
    boxlist.erase(std::remove(boxlist.begin(), boxlist.end(), covering), boxlist.end());
    box = covering;
    return;
  }
  box = FW::FPool<Ctrl_GameSelectBox>::GetNode(gameboxgroup.get(), GValue::GameSelectBox);
  if (!box) return;
  box->beginDraw(c.first, c.second, orgin);
  if (tile->text >= 1) box->setTextAndColor(tile->text, tile->color);
}

// Keeps or discards the box in progress. endDraw must come first, because candraw's area and the
// loop below use the covered range, which is not updated during the drag. The range stops before
// ex and ey.
void Ctrl_GamePlay::release() {
  mouseIsDown = false;
  if (!box) return;
  box->endDraw();
  const bool ok = box->candraw();
  for (int y = box->sy; y < box->ey; ++y) {
    for (int x = box->sx; x < box->ex; ++x) {
      // On failure this clears no other box's tiles, since canspan let the drag cover only cells
      // free of committed boxes.
      if (Ctrl_GameTile* tile = getGameTile(x, y)) tile->setBox(ok ? box : nullptr);
    }
  }
  if (ok) {
    if (std::find(boxlist.begin(), boxlist.end(), box) == boxlist.end()) boxlist.push_back(box);
    box = nullptr;
    gamecanend();
  } else {
    forget(box);
    box = nullptr;
  }
}

void Ctrl_GamePlay::forget(Ctrl_GameSelectBox* gone) {
  boxlist.erase(std::remove(boxlist.begin(), boxlist.end(), gone), boxlist.end());
  FW::FPool<Ctrl_GameSelectBox>::PutNode(gone);
}

// Sorting the two corners lets the drag go in any direction: anchor (5, 2) and target (3, 4) check
// columns 3 to 5 and rows 2 to 4, nine cells. One bad cell refuses the whole step, and the box
// keeps its last span.
bool Ctrl_GamePlay::canspan(const Ctrl_GameSelectBox& drawn, Cell to) const {
  const int x0 = std::min(drawn.drawsx, to.first), x1 = std::max(drawn.drawsx, to.first);
  const int y0 = std::min(drawn.drawsy, to.second), y1 = std::max(drawn.drawsy, to.second);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (!getGameTile(x, y) || getGameBox(x, y)) return false;
    }
  }
  return true;
}

// Reads the drawn corners, not the covered range, so it works in mid-drag. Cells reading 0, 4, 0,
// 3 give number 4 with its colour and return true; with no number it gives 0 and white.
bool Ctrl_GamePlay::scannumber(const Ctrl_GameSelectBox& drawn, int& number, engine::Color& colour) const {
  number = 0;
  colour = engine::Color::white();
  bool two = false;
  const int x0 = std::min(drawn.drawsx, drawn.drawex), x1 = std::max(drawn.drawsx, drawn.drawex);
  const int y0 = std::min(drawn.drawsy, drawn.drawey), y1 = std::max(drawn.drawsy, drawn.drawey);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      Ctrl_GameTile* tile = getGameTile(x, y);
      if (!tile || tile->text < 1) continue;
      if (number == 0) {
        number = tile->text;
        colour = tile->color;
      } else {
        two = true;
      }
    }
  }
  return two;
}

void Ctrl_GamePlay::mousemove() {
  if (!engine::Input::primaryHeld() || !mouseIsDown || !box) return;
  const Cell c = getMouseInTile(engine::Input::position());
  if (c.first == box->drawex && c.second == box->drawey) return;
  if (!canspan(*box, c)) return;
  // The span must grow before scannumber and the area are worked out, as both read the new corner.
  box->gobyDraw(c.first, c.second);
  int number = 0;
  engine::Color colour;
  const bool two = scannumber(*box, number, colour);
  box->setTextAndColor(number, colour);
  const int area = box->spanWidth() * box->spanHeight();
  // With the number 6, a 2 by 2 box is no error yet but would not be kept on release, 2 by 3 is
  // right, and 3 by 3 is an error because 6 is below 9.
  box->setError(two || (number >= 1 && number < area));
}

// Needs no check of the numbers: release keeps a box only when its number fits, so full cover
// means the puzzle is solved.
void Ctrl_GamePlay::gamecanend() {
  for (const Ctrl_GameTile* tile : tilelist) {
    if (!tile->box) return;
  }
  engine::Log::info(kEndMessage);
}

}  // namespace hotfix
