#include "game/screens/GameNewPlay.h"

#include "game/data/GArchive.h"

namespace hotfix {

bool GameNewPlay::isnewplay() { return !GArchive::config.newplay; }

void GameNewPlay::setUI(engine::Node* ui) {
  ui_ = ui ? ui->handle() : engine::Handle<engine::Node>();
  if (ui_) ui_->setActive(false);
}

void GameNewPlay::onOpen() {
  if (!isnewplay()) return;
  step = 1;
  if (ui_) ui_->setActive(true);
}

void GameNewPlay::onStartPlay() {
  if (isnewplay()) playstep();
}

void GameNewPlay::playstep() {
  // Steps 1 and 3 show their hinted box and move on by themselves; every other step waits
  // for the board, the hint button, the add-time button or the end of the region.
  if (step == 1 || step == 3) step += 1;
}

void GameNewPlay::nextstep() {
  step += 1;
  playstep();
}

void GameNewPlay::FinishedDraw() {
  if (isnewplay()) nextstep();
}

void GameNewPlay::ClickTip() {
  if (isnewplay()) nextstep();
}

void GameNewPlay::ClickTime() {
  if (isnewplay()) nextstep();
}

void GameNewPlay::Complete() {
  if (!isnewplay()) return;
  if (ui_) ui_->setActive(false);
  step = 0;
  GArchive::config.newplay = true;
  GArchive::saveSetting();
}

void GameNewPlay::reset() {
  step = 0;
  ui_ = {};
}

}  // namespace hotfix
