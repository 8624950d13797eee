#pragma once
// Ctrl_GamePlay: one region's number puzzle laid out and played inside the canvas board's
// play area: an outline cell and a tile node per puzzle tile, fixed boxes on the tiles
// numbered 1, and the boxes the player draws.
//
// The drawing rules are the live board's: a press on a free tile starts a box, a press on a
// committed box re-anchors it at its farthest corner, a drag step is taken only when every
// spanned cell holds a tile and no committed box, the box's number and colour come from the
// first numbered tile row by row from the bottom, it is in error with two numbers or a number
// below its area, and a release keeps it only when its number equals its area. Unlike the live
// board the canvas plays no sound and gives no hint, an amended box keeps its number until the
// next drag step, and tiles take the box only on release. mouseLeft and mousemove poll the
// pointer; the caller runs them once each per fixed step, in that order.
//
// Cells are picture cells; the picture is centred on the play area's origin (`orgin` is the
// centre of cell (0, 0)), and the puzzle's tiles lie at (tile + puzzle place).
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Math.h"
#include "framework/Bindable.h"
#include "game/board/canvas/Ctrl_GameLine.h"
#include "game/board/canvas/Ctrl_GameSelectBox.h"
#include "game/board/canvas/Ctrl_GameTile.h"
#include "puzzle/SArchiveGameMap.h"

namespace hotfix {

class Ctrl_GamePlay : public FW::Bindable {
 public:
  using Cell = std::pair<int, int>;
  static constexpr const char* kEndMessage = "游戏结束";

  engine::Handle<engine::Node> gamelinegroup;
  engine::Handle<engine::Node> gametilegroup;
  engine::Handle<engine::Node> gameboxgroup;
  engine::Handle<engine::Node> go;
  engine::Handle<engine::RectTransform> rt;
  std::vector<Ctrl_GameLine*> linelist;
  std::vector<Ctrl_GameTile*> tilelist;
  std::vector<Ctrl_GameSelectBox*> boxlist;
  std::shared_ptr<smap::SArchiveGameMap> agmap;
  engine::Vec2 orgin;
  std::vector<engine::Color> colorlist;
  bool playing = true;
  Ctrl_GameSelectBox* box = nullptr;
  bool mouseIsDown = false;

  explicit Ctrl_GamePlay(engine::Node* playArea);

  void declareBindings(FW::BindTable& t) override;

  // Lays the puzzle out afresh: boxes back to the pool, node lists resized, fixed boxes laid.
  void CreateGamePlay(std::shared_ptr<smap::SArchiveGameMap> puzzle, engine::Vec2 origin,
                      std::vector<engine::Color> colours);
  void Update(float) {}
  void FixedUpdate(float) {}

  // The picture cell under a point of the play area, or (-1, -1) outside the picture.
  Cell getMousePoint(engine::Vec2 local) const;
  // The picture cell under a screen point (pixels, top-left origin).
  Cell getMouseInTile(engine::Vec2 screen) const;
  // A screen point in the play area's local coordinates; (0, 0) when it cannot be converted.
  engine::Vec2 sceneToRect(engine::Vec2 screen) const;
  Ctrl_GameTile* getGameTile(int x, int y) const;
  Ctrl_GameSelectBox* getGameBox(int x, int y) const;

  void mouseLeft();
  void mousemove();
  // Logs kEndMessage when every tile has a box.
  void gamecanend();

  void removeallbox();
  void createlines();
  void createtiles();
  void createalonebox();

 private:
  void press();
  void release();
  // Every cell spanned by the anchor and `to` holds a tile and no committed box.
  bool canspan(const Ctrl_GameSelectBox& drawn, Cell to) const;
  // The number and colour of the spanned cells; true when they hold two numbers or more.
  bool scannumber(const Ctrl_GameSelectBox& drawn, int& number, engine::Color& colour) const;
  void forget(Ctrl_GameSelectBox* gone);
};

}  // namespace hotfix
