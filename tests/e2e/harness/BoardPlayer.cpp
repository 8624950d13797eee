#include "tests/e2e/harness/BoardPlayer.h"

#include "engine/gfx/Camera.h"
#include "engine/scene/Scene.h"
#include "game/board/Scene_Game.h"
#include "game/data/GData.h"

namespace e2e {

bool BoardPlayer::boardPlaying() { return hotfix::GData::scene && hotfix::GData::scene->playing; }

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
  const engine::Vec3 origin = grid->worldPosition();
  const engine::Vec3 scale = grid->localScale();
  const engine::Vec3 world{origin.x + (x + 0.5f) * scale.x, origin.y + (y + 0.5f) * scale.y, 0};
  const engine::Vec3 screen = camera->worldToScreen(world);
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
        still = (now && last && now->x == last->x && now->y == last->y) ? still + 1 : 0;
        last = now;
        return still >= 2;
      },
      seconds);
}

void BoardPlayer::drag(const AnswerRect& rect) {
  engine::TestDriver& driver = session_.driver();
  const std::optional<engine::Vec2> from = cellPoint(rect.left, rect.bottom);
  const std::optional<engine::Vec2> to = cellPoint(rect.right, rect.top);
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
  const int id = puzzle->id;
  const PuzzleAnswer answer = answerOf(*puzzle);
  for (const AnswerRect& rect : answer.rects) {
    if (rect.number == 1) continue;
    if (!boardPlaying()) break;
    drag(rect);
  }
  session_.frame();
  return boardPlaying() ? 0 : id;
}

int BoardPlayer::solveLevel(float seconds) {
  int solved = 0;
  while (waitForRegion(seconds) && solveRegion() != 0) ++solved;
  return solved;
}

}  // namespace e2e
