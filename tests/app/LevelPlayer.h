#pragma once
// Plays the region in play on the board the way a player does: through the test driver's
// pointer, in screen pixels, through the main camera. The answers are read from the region's
// puzzle record (one rectangle per solution id; rectangles of one tile are the board's fixed
// boxes and need no drawing).
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/loop/TestDriver.h"
#include "game/board/Scene_Game.h"
#include "game/board/Scene_Tile.h"
#include "game/data/GData.h"
#include "puzzle/SArchiveGameMap.h"
#include "puzzle/SArchiveMapData.h"
#include "tests/common/PuzzleAnswer.h"

namespace apptest {

using CellRect = testsupport::CellRect;

struct Cell {
  int x = 0, y = 0;  // board column and row
};

class LevelPlayer {
 public:
  explicit LevelPlayer(engine::TestDriver& driver) : driver_(driver) {}

  // The answer rectangles of the region in play, in solution id order, each with its number.
  static std::vector<CellRect> answers() { return testsupport::answerOf(*hotfix::GData::asmapdata->gamemap).rects; }

  // The screen pixel at the centre of board cell (x, y).
  static engine::Vec2 cellToScreen(int x, int y) {
    const engine::Node* grid = hotfix::GData::scene->grid->node();
    const engine::Vec3 world = grid->worldTransform().apply({x + 0.5f, y + 0.5f, 0});
    const engine::Camera* camera = engine::Camera::main(grid->scene());
    const engine::Vec3 screen = camera->worldToScreen(world);
    return {screen.x, screen.y};
  }

  // The size of a board cell on screen, in pixels.
  static float cellPixels() { return cellToScreen(1, 0).x - cellToScreen(0, 0).x; }

  // A fault for the first of `cells` that is not wholly on a screen of width x height pixels or
  // that lies partly under the UI (a raycast target of `canvas`, such as a bar); "" when none.
  static std::string firstHiddenCell(const std::vector<Cell>& cells, const engine::Canvas& canvas, int width,
                                     int height) {
    const float size = cellPixels();
    for (const Cell& c : cells) {
      // The cell's four corners, just inside.
      for (auto [dx, dy] : {std::pair{0.02f, 0.02f}, {0.98f, 0.02f}, {0.02f, 0.98f}, {0.98f, 0.98f}}) {
        const engine::Vec2 corner = cellToScreen(c.x, c.y) + engine::Vec2{dx - 0.5f, 0.5f - dy} * size;
        const std::string cell = "cell " + std::to_string(c.x) + "," + std::to_string(c.y);
        if (corner.x < 0 || corner.y < 0 || corner.x >= width || corner.y >= height) return cell + " is off screen";
        if (const engine::Node* hit = canvas.raycast(corner)) return cell + " lies under " + hit->name();
      }
    }
    return "";
  }
  // The region's cells that hold a tile of its puzzle.
  static std::vector<Cell> tileCells(const smap::SArchiveMapGroup& g) {
    std::vector<Cell> out;
    for (int y = g.y; y < g.y + g.h; ++y)
      for (int x = g.x; x < g.x + g.w; ++x)
        if (hotfix::GData::scene->stile->getGameTile(x, y)) out.push_back({x, y});
    return out;
  }

  void press(int x, int y) {
    driver_.press(cellToScreen(x, y));
    driver_.step(kFrame);
  }
  void moveTo(int x, int y) {
    driver_.moveTo(cellToScreen(x, y));
    driver_.step(kFrame);
  }
  void release() {
    driver_.release();
    driver_.step(kFrame);
  }
  // Press on the start cell, drag to the end cell, release.
  void draw(const CellRect& r) {
    press(r.sx, r.sy);
    if (r.ex != r.sx || r.ey != r.sy) moveTo(r.ex, r.ey);
    release();
  }

  // Frames until the board has a region in play (at most `seconds`); false if none came.
  bool waitForPlay(float seconds = 10) {
    for (float t = 0; t < seconds; t += kFrame) {
      if (hotfix::GData::scene->playing) return true;
      driver_.step(kFrame);
    }
    return hotfix::GData::scene->playing;
  }

  static constexpr float kFrame = 0.02f;

 private:
  engine::TestDriver& driver_;
};

}  // namespace apptest
