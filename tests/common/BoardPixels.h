#pragma once
// Checks of a drawn frame of the board where a player looks: every number of the region in play
// in its cell and colour, the fixed and drawn boxes in their number's colour, the outline at the
// region's outer corners, and every cell of a finished picture in its palette colour.
#include <gtest/gtest.h>

#include <utility>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Node.h"
#include "game/board/SceneTileNode.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Game.h"
#include "game/board/Scene_Tile.h"
#include "puzzle/SArchiveMapData.h"
#include "tests/common/FrameShot.h"

namespace testsupport {

// The screen pixel of a board point (cell units), through the grid node and the main camera.
inline engine::Vec2 boardPointOnScreen(const hotfix::Scene_Game& board, float x, float y) {
  const engine::Node* grid = board.grid->node();
  const engine::Camera* camera = engine::Camera::main(grid->scene());
  const engine::Vec3 s = camera->worldToScreen(grid->worldTransform().apply({x, y, 0}));
  return {s.x, s.y};
}

// The screen rectangle of cell (x, y), `inset` cells in from its edges.
inline std::pair<engine::Vec2, engine::Vec2> cellSquare(const hotfix::Scene_Game& board, int x, int y, float inset = 0.1f) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  return {boardPointOnScreen(board, fx + inset, fy + inset), boardPointOnScreen(board, fx + 1 - inset, fy + 1 - inset)};
}

// Every number of the region shows in its cell: in its palette colour while free (lightened
// when dark), white under a box; a boxed cell is filled with its box's colour around it.
inline void expectNumbersDrawn(const engine::Bitmap& frame, const hotfix::Scene_Game& board) {
  int numbers = 0;
  for (const auto& t : board.stile->tilelist) {
    if (!t->isshow || t->txt <= 0) continue;
    ++numbers;
    const auto [a, b] = cellSquare(board, t->x, t->y);
    engine::Color own = board.colorlist.at(static_cast<std::size_t>(t->data->color));
    if (own.r + own.g + own.b < 0.5f) own = {own.r + 0.3f, own.g + 0.3f, own.b + 0.3f, own.a};  // dark: lightened
    const engine::Color ink = t->box ? engine::Color::white() : own;
    EXPECT_GT(shareOf(frame, a, b, ink, 40), 0.08f) << "the " << t->txt << " at " << t->x << ", " << t->y;
    if (t->box) {
      EXPECT_GT(shareOf(frame, a, b, t->box->color, 60), 0.2f) << "the box at " << t->x << ", " << t->y;
    }
  }
  EXPECT_GT(numbers, 0);
}

// At every outer corner of the region in play (a cell with no region cell beside it on that
// side, nor above or below it on that side) that no box covers, the outline's rounded corner
// shows a few pixels in along the diagonal, in the colour it has just inside the middle of the
// cell's side edge, unlike the cell just inside the outline. The outline is a tenth of a cell
// wide.
inline void expectOutlineCorners(const engine::Bitmap& frame, const hotfix::Scene_Game& board) {
  ASSERT_NE(board.nextgroup, nullptr);
  const smap::SArchiveMapGroup& region = *board.nextgroup;
  auto has = [&](int x, int y) {
    for (const auto& t : region.tiles)
      if (t.x + region.x == x && t.y + region.y == y) return true;
    return false;
  };
  int corners = 0;
  for (const auto& t : region.tiles) {
    const int x = t.x + region.x, y = t.y + region.y;
    const hotfix::SceneTileNode* node = board.stile->getGameTile(x, y);
    for (const auto& [dx, dy] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{-1, 1}, std::pair{1, 1}}) {
      if (node && node->box) continue;
      // Offsets into the cell from its side (dx) and its top or bottom (dy).
      auto at = [&](float fromSide, float fromEnd) {
        const float px = dx < 0 ? fromSide : 1 - fromSide, py = dy < 0 ? fromEnd : 1 - fromEnd;
        return pixelAt(frame, boardPointOnScreen(board, static_cast<float>(x) + px, static_cast<float>(y) + py));
      };
      if (!has(x + dx, y) && !has(x, y + dy)) {
        ++corners;
        const engine::Rgba8 corner = at(0.07f, 0.07f), edge = at(0.05f, 0.5f), inside = at(0.15f, 0.5f);
        EXPECT_LE(colourDistance(corner, edge), 40) << "corner " << dx << ", " << dy << " of " << x << ", " << y;
        EXPECT_GE(colourDistance(edge, inside), 60) << "edge " << dx << " of " << x << ", " << y;
      } else if (has(x + dx, y) && !has(x, y + dy) && !has(x + dx, y + dy)) {
        // The outline runs straight on into the neighbour: no rounding at this end of the cell.
        EXPECT_LE(colourDistance(at(0.01f, 0.05f), at(0.5f, 0.05f)), 40) << "straight edge " << dx << ", " << dy << " of " << x << ", " << y;
      }
    }
  }
  EXPECT_GT(corners, 0);
}

// Every cell of the picture shows its palette colour at its centre.
inline void expectPictureCells(const engine::Bitmap& frame, const hotfix::Scene_Game& board, const smap::SArchiveMapData& record) {
  int wrong = 0;
  for (const auto& g : record.am->groups) {
    for (const auto& t : g.tiles) {
      const smap::SArchiveColor& c = record.am->colors.at(static_cast<std::size_t>(t.color));
      const engine::Rgba8 want = engine::toRgba8({c.r, c.g, c.b, 1});
      const int x = t.x + g.x, y = t.y + g.y;
      const engine::Rgba8 got = pixelAt(frame, boardPointOnScreen(board, static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
      if (colourDistance(got, want) > 8 && ++wrong <= 5) {
        ADD_FAILURE() << "cell " << x << ", " << y << " shows " << int(got.r) << " " << int(got.g) << " " << int(got.b)
                      << " for " << int(want.r) << " " << int(want.g) << " " << int(want.b);
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace testsupport
