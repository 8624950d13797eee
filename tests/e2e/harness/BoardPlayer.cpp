/*
 * Plays the board through pointer input alone, while reading the static game state in GData to
 * know what to draw and when. The state queries find the puzzle in play, cellPoint turns its cells
 * into screen pixels, and drag sends those pixels to the session's driver. A region has to be
 * awaited before it is solved: solveRegion gives up with 0 when the board is not playing, and
 * solveLevel alternates the two for that reason.
 */
#include "tests/e2e/harness/BoardPlayer.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/scene/Scene.h"
#include "game/board/Scene_Game.h"
#include "game/board/Scene_Box.h"
#include "game/board/Scene_Boxgroup.h"
#include "game/data/GData.h"
#include "game/screens/Ctrl_Game.h"
#include "game/screens/GameNewPlay.h"
#include "framework/FView.h"

namespace e2e {

bool BoardPlayer::boardPlaying() { return hotfix::GData::scene && hotfix::GData::scene->playing; }

// The level record is used when there is one, otherwise the board's own game data. Comparing the
// puzzle's id with the current group's id rejects a puzzle that belongs to another region. The
// returned pointer is owned by the record, so it must not be kept across frames that may replace
// the record.
const smap::SArchiveGameMap* BoardPlayer::puzzleInPlay() {
  const hotfix::Scene_Game* board = hotfix::GData::scene;
  if (!board || !board->nextgroup) return nullptr;
  const auto& record = hotfix::GData::asmapdata ? hotfix::GData::asmapdata : board->gamedata;
  if (!record || !record->gamemap || record->gamemap->id != board->nextgroup->id) return nullptr;
  return record->gamemap.get();
}

std::optional<engine::Vec2> BoardPlayer::cellPoint(int x, int y) const {
  const hotfix::Scene_Game* board = hotfix::GData::scene;
  if (!board || !board->grid) return std::nullopt;
  const engine::Node* grid = board->grid->node();
  const engine::Camera* camera = engine::Camera::main(grid->scene());
  if (!camera) return std::nullopt;
  // One grid unit is one cell, so the added half reaches the centre: cell (3, 2) becomes the local
  // point (3.5, 2.5).
  const engine::Vec3 screen = camera->worldToScreen(grid->worldTransform().apply({x + 0.5f, y + 0.5f, 0}));
  return engine::Vec2{screen.x, screen.y};
}

bool BoardPlayer::waitForRegion(float seconds) {
  std::optional<engine::Vec2> last;
  int still = 0;
  return session_.waitUntil(
      [&] {
        if (!boardPlaying() || !puzzleInPlay()) {
          still = 0;
          return false;
        }
        const std::optional<engine::Vec2> now = cellPoint(0, 0);
        // Counts how often the position repeats exactly. Readings A, B, B, B give 0, 0, 1, 2, so
        // the wait ends on the third equal reading; drags aimed at a moving board would miss their
        // cells.
        still = (now && last && now->x == last->x && now->y == last->y) ? still + 1 : 0;
        last = now;
        return still >= 2;
      },
      seconds);
}

bool BoardPlayer::covered(const testsupport::CellRect& rect) {
  const hotfix::Scene_Game* board = hotfix::GData::scene;
  if (!board || !board->sboxgroup) return false;
  // A box's ex and ey lie one past its last cell, while the rectangle's are inclusive: columns 2
  // to 4 match a box with sx 2 and ex 5.
  for (const hotfix::Scene_Box* box : board->sboxgroup->boxlist)
    if (box->sx == rect.sx && box->sy == rect.sy && box->ex == rect.ex + 1 && box->ey == rect.ey + 1)
      return true;
  return false;
}

std::optional<testsupport::CellRect> BoardPlayer::hint() {
  const hotfix::Scene_Game* board = hotfix::GData::scene;
  // A tipsx of 9999 means there is no hint to read.
  if (!board || board->tipsx == 9999) return std::nullopt;
  return testsupport::CellRect{board->tipsx, board->tipsy, board->tipex, board->tipey, 0};
}

void BoardPlayer::drag(const testsupport::CellRect& rect) {
  engine::TestDriver& driver = session_.driver();
  const std::optional<engine::Vec2> from = cellPoint(rect.sx, rect.sy);
  const std::optional<engine::Vec2> to = cellPoint(rect.ex, rect.ey);
  // Both ends are worked out before the press, so a missing camera or grid never leaves the
  // pointer held down.
  if (!from || !to) return;
  driver.press(*from);
  session_.frame();
  session_.frame();
  driver.moveTo(*to);
  session_.frame();
  session_.frame();
  driver.release();
  session_.frame();
  session_.frame();
}

int BoardPlayer::solveRegion() {
  const smap::SArchiveGameMap* puzzle = puzzleInPlay();
  if (!boardPlaying() || !puzzle) return 0;
  // The id is copied first because the last drag can finish the region, after which the puzzle
  // pointer may no longer be valid.
  const int id = puzzle->id;
  const testsupport::PuzzleAnswer answer = testsupport::answerOf(*puzzle);
  for (const testsupport::CellRect& rect : answer.rects) {
    if (rect.number == 1 || covered(rect)) continue;
    if (!boardPlaying()) break;
    drag(rect);
  }
  session_.frame();
  // A board that still plays means the region was not finished; the 0 ends the loop in solveLevel.
  return boardPlaying() ? 0 : id;
}

bool BoardPlayer::regionFinished(int id) {
  const auto& record = hotfix::GData::asmapdata;
  return record && std::find(record->cglist.begin(), record->cglist.end(), id) != record->cglist.end();
}

int BoardPlayer::solveTutorialRegion() {
  using hotfix::GameNewPlay;
  auto* screen = FW::FView::getView<hotfix::Ctrl_Game>();
  const smap::SArchiveGameMap* puzzle = puzzleInPlay();
  if (!screen || !puzzle) return 0;
  const int id = puzzle->id;
  // The bound of 40 counts idle frames as well as actions, so a tutorial that stops advancing
  // cannot loop forever.
  for (int actions = 0; actions < 40 && GameNewPlay::isnewplay() && boardPlaying(); ++actions) {
    const int step = GameNewPlay::step;
    // Holds the step by value, so the static counter is compared with what it was before the
    // action.
    const auto stepMoved = [step] { return GameNewPlay::step != step || !GameNewPlay::isnewplay(); };
    if (step >= 10) return solveRegion();
    if (step == 2 || step == 4 || step == 6 || step == 8) {
      const std::optional<testsupport::CellRect> hinted = hint();
      if (hinted && !covered(*hinted)) drag(*hinted);
    } else if (step == 5 || step == 7) {
      session_.tap(*screen->ButtonTips->node());
    } else if (step == 9) {
      session_.tap(*screen->gametime->ButtonTimeAD->node());
    } else {
      // Steps with no action here just pass one frame, and the loop then reads the step again.
      session_.frame();
      continue;
    }
    if (!session_.waitUntil(stepMoved, 3.0f)) return 0;
  }
  // A region with no more rectangles than the hinted ones is finished before the add-time
  // step, and finishing it ends the tutorial.
  return !GameNewPlay::isnewplay() && regionFinished(id) ? id : 0;
}

int BoardPlayer::solveLevel(float seconds) {
  int solved = 0;
  while (waitForRegion(seconds) && solveRegion() != 0) ++solved;
  // The count does not say why the loop ended: a finished level uses up one last full wait, while
  // a region that could not be solved ends it at once.
  return solved;
}

}  // namespace e2e
