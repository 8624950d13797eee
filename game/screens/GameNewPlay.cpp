/*
 * Drives the first-run tutorial as a numbered sequence shared by static methods. play sets up the
 * level in GData and opens the game screen, onOpen starts at step 1, and onStartPlay shows the
 * first guidance. After that the player's actions move the sequence on: three calls of
 * FinishedDraw and ClickTip work through steps 2 to 8, a fourth FinishedDraw reaches 9 and
 * ClickTime reaches 10. Complete ends it for good by saving the newplay flag.
 */
#include "game/screens/GameNewPlay.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/FView.h"
#include "game/board/Scene_Game.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Tools.h"
#include "game/screens/Ctrl_Bag.h"
#include "game/screens/Ctrl_Game.h"

namespace hotfix {
namespace {

// Regions of the record not finished yet.
int openRegions(const smap::SArchiveMapData& record) {
  if (!record.am) return 0;
  int open = 0;
  for (const auto& group : record.am->groups) {
    // A region is finished when its id is in cglist: with groups 1, 2, 3 and a cglist of 1 and 3,
    // one is open.
    if (std::find(record.cglist.begin(), record.cglist.end(), group.id) == record.cglist.end()) ++open;
  }
  return open;
}

}  // namespace

// The stored flag means the tutorial is done, hence the negation. Every entry point tests this, so
// ordinary play passes through without effect.
bool GameNewPlay::isnewplay() { return !GArchive::config.newplay; }

void GameNewPlay::play() {
  if (!isnewplay()) return;
  // Points into the pack list itself, so the list must stay in place while indexbag is in use.
  if (GData::bagconfig && !GData::bagconfig->bags.empty()) GData::indexbag = &GData::bagconfig->bags[0];
  if (!GData::levelvo) GData::levelvo = std::make_shared<LevelVO>();
  GData::levelvo->levelname = LevelName;
  GData::levelvo->leveltile = LevelTitle;
  GData::levelvo->resname = LevelName;
  GData::levelvo->id = 1;
  GData::nextlevel = NextLevel;
  // The tutorial is played, never looked at.
  GData::gamemode = 1;
  // A saved record comes first, so an interrupted tutorial keeps its finished regions; a new one
  // is built only when there is none.
  GData::asmapdata = GArchive::getArchiveMapData(LevelName);
  if (!GData::asmapdata) GData::asmapdata = Tools::creategamedata(*GData::levelvo);
  if (!GData::asmapdata) {
    giveUp("the tutorial level could not be built");
    return;
  }
  // Without an open region nothing could be drawn, and the steps that wait for a drawing would
  // never move on.
  if (openRegions(*GData::asmapdata) == 0) {
    giveUp("the tutorial level has no region left to play");
    return;
  }
  FW::FView::open<Ctrl_Game>();
}

void GameNewPlay::giveUp(const char* why) {
  engine::Log::error(std::string("tutorial: ") + why + "; it ends and the pack list opens");
  // Marks the tutorial as done, so the next start does not run into the same failure.
  Complete();
  FW::FView::open<Ctrl_Bag>();
}

void GameNewPlay::setUI(engine::Node* ui) {
  gameplayui = std::make_unique<GameNewPlayUI>(ui);
  gameplayui->close();
}

void GameNewPlay::onOpen() {
  if (!isnewplay()) return;
  // Each opening of the level starts the guidance over, whatever step was reached before.
  step = 1;
  if (gameplayui) gameplayui->open();
}

void GameNewPlay::onStartPlay() {
  if (isnewplay()) playstep();
}

void GameNewPlay::playstep() {
  // Steps 2 and 4 have no case, because there the hint is already showing and the player is
  // expected to draw. Step 0, no tutorial running, also falls through.
  switch (step) {
    case 1:
    case 3:
      // Only over a region in play: a late step delay must not move on before the board is ready.
      if (!GData::scene || !GData::scene->playing) break;
      // The hint has to be shown first, as the gesture is placed from the box and id of the hint
      // in the scene.
      stepshowtips();
      stepshowGesture();
      step += 1;
      break;
    case 5:
    case 7:
      steptipGesture();
      break;
    case 6:
    case 8:
      stepshowGesture();
      break;
    case 9:
      steptimeGesture();
      break;
    case 10:
      stepcompleteGesture();
      break;
    default:
      break;
  }
}

void GameNewPlay::advance(bool showHint) {
  // Raised at once, while the guidance for the new step waits for the delay. At step 4 a finished
  // drawing gives 5, and the delayed playstep then points at the hint button.
  step += 1;
  stephideGesture();
  if (showHint) stepshowtips();
  engine::Tweens::current().delayedCall(
      StepDelay,
      [] {
        engine::Log::info("延迟0.5秒执行");
        playstep();
      },
      true);
}

void GameNewPlay::FinishedDraw() {
  if (isnewplay()) advance(false);
}

void GameNewPlay::ClickTip() {
  // Passes true because the tap has earned a hint: it shows now, and the gesture over it follows
  // after the delay.
  if (isnewplay()) advance(true);
}

void GameNewPlay::ClickTime() {
  if (isnewplay()) advance(false);
}

void GameNewPlay::regionNotGenerated() {
  if (!isnewplay()) return;
  engine::Log::error("tutorial: the region's puzzle could not be generated; the tutorial ends");
  Complete();
}

void GameNewPlay::Complete() {
  if (!isnewplay()) return;
  if (gameplayui) gameplayui->close();
  // A delayed playstep that is still pending then finds step 0 and does nothing.
  step = 0;
  GArchive::config.newplay = true;
  GArchive::saveSetting();
}

void GameNewPlay::stepshowtips() {
  if (GData::scene) GData::scene->showtips();
}

void GameNewPlay::stepshowGesture() {
  // A tipsid of 0 is treated as no hint on the board, so there is nothing to trace.
  if (!gameplayui || !GData::scene || !GData::scene->tipsbox || GData::scene->tipsid == 0) return;
  gameplayui->playGameGuidance(*GData::scene->tipsbox);
}

void GameNewPlay::steptipGesture() {
  auto* game = FW::FView::getView<Ctrl_Game>();
  // The view and its button are looked up each time, so a closed or incomplete game screen just
  // means no gesture.
  if (gameplayui && game && game->ButtonTips) gameplayui->playTipGuidance(*game->ButtonTips->node());
}

void GameNewPlay::steptimeGesture() {
  auto* game = FW::FView::getView<Ctrl_Game>();
  if (gameplayui && game && game->ImageTime) gameplayui->playTimeGuidance(*game->ImageTime);
}

void GameNewPlay::stepcompleteGesture() {
  if (gameplayui) gameplayui->playCompleteGuidance();
}

void GameNewPlay::stephideGesture() {
  if (gameplayui) gameplayui->hideGuidance();
}

// Drops the guidance UI and the step but leaves the saved flag alone, so an unfinished tutorial
// can still run again.
void GameNewPlay::reset() {
  step = 0;
  gameplayui.reset();
}

}  // namespace hotfix
