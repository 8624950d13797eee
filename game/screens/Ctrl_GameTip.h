#pragma once
// Ctrl_GameTip: the pause dialog: the level's progress, and buttons to go on playing, to open
// the settings and to leave the level. It is registered like every view, but nothing in the
// game opens it (the game screen's pause goes straight to the level list).
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/PoolBase.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Ctrl_GameTip : public FW::ViewBase {
 public:
  engine::Handle<engine::Node> levelnode;
  engine::Handle<engine::Slider> SliderProgress;
  engine::Handle<engine::Text> TextProgress;
  engine::Handle<engine::Button> Buttongame;
  engine::Handle<engine::Button> Buttonreset;
  engine::Handle<engine::Button> Buttonexit;

  // The level node display bound to `levelnode`; it is never given a level.
  std::unique_ptr<FW::PoolBase> node;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  // The progress of the level record in GData: finished tiles × 100 / all tiles.
  void setData();
  void gameclick();
  void setclick();
  void exitclick();

 protected:
  void Start() override;
  void onOpen() override;
};

}  // namespace hotfix
