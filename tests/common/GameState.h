#pragma once
// The game keeps its state in static classes for the whole run. Tests that start the game more
// than once in one process (a new test, or the game started again on the same data directory)
// clear all of it first with resetGameState, so that nothing of an earlier run, and no node of
// an earlier scene, is left behind. beginGameRun and endGameRun frame one such run. Header only:
// it needs the game's libraries, which the tests that use it link.
#include <memory>

#include "app/HotFix.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "framework/FC.h"
#include "framework/FPool.h"
#include "framework/FScene.h"
#include "framework/FSound.h"
#include "framework/FView.h"
#include "framework/GlobalEventSystem.h"
#include "framework/ResBase.h"
#include "game/data/GArchive.h"
#include "game/data/GData.h"
#include "game/data/Game_ADManage.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_BagNode.h"
#include "game/screens/Ctrl_LevelNode.h"
#include "game/screens/GameNewPlay.h"

namespace testsupport {

inline void resetGameState() {
  FW::FView::reset();
  FW::FSound::reset();
  FW::FScene::reset();
  FW::FPool<hotfix::Ctrl_BagNode>::reset();
  FW::FPool<hotfix::Ctrl_LevelNode>::reset();
  FW::GlobalEventSystem::ClearAll();
  hotfix::HotFix::reset();
  hotfix::GameNewPlay::reset();
  hotfix::GArchive::config = {};
  hotfix::GArchive::bagdata = {};
  hotfix::GArchive::mapdatas.clear();
  hotfix::TiliManage::tili = {};
  hotfix::Game_ADManage::ad = {};
  hotfix::GData::scene = nullptr;
  hotfix::GData::back = nullptr;
  hotfix::GData::asmapdata.reset();
  hotfix::GData::levelvo.reset();
  hotfix::GData::levelconfig.reset();
  hotfix::GData::bagconfig.reset();
  hotfix::GData::indexbag = nullptr;
  hotfix::GData::nextlevel.clear();
  hotfix::GData::gamemode = 1;
  hotfix::GData::islookmode = false;
  hotfix::GData::playtiliADType = 1;
  hotfix::GData::playtimeADType = 1;
}

// Before a run of the game: no sound device, nothing left of an earlier run.
inline void beginGameRun() {
  engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
  resetGameState();
}

// After a run of the game: its state cleared and the resource loader back to the empty one, so
// no template or texture of the asset package outlives the test.
inline void endGameRun() {
  resetGameState();
  FW::FC::Res = std::make_unique<FW::ResBase>();
}

}  // namespace testsupport
