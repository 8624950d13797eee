#pragma once
// Ctrl_Game: the game screen, the heads-up display over the world-space board while a level is
// played or looked at: title, progress bar and count-up, region timer, drag readout, the pause,
// hint, reset, look and complete buttons and the tutorial overlay. It starts the board for the
// level held in GData, forwards the frame and fixed-step ticks to it and receives its three
// reports: a region is ready (startPlay), a region is finished and others remain
// (completeMiniLevel), the last region is finished (completeLevel).
//
// The progress count-up climbs by at most one tile per frame towards `newcount` while
// `showtime` lasts (the tile difference at 60 frames a second, plus 2 s).
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/util/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ViewBase.h"
#include "game/data/Game_AD_Event.h"
#include "game/screens/Ctrl_GameMouseText.h"
#include "game/screens/Ctrl_GameTime.h"

namespace hotfix {

class Ctrl_Game : public FW::ViewBase {
 public:
  static constexpr const char* kRegionViewSprite = "newui27";
  static constexpr const char* kPictureViewSprite = "newui28";

  engine::Handle<engine::Node> ImageTime;
  engine::Handle<engine::Node> ImageTishiAD;
  engine::Handle<engine::Button> ButtonPause;
  engine::Handle<engine::Button> ButtonTips;
  engine::Handle<engine::Button> ButtonReset;
  engine::Handle<engine::Button> ButtonSave;
  engine::Handle<engine::Button> ButtonComplete;
  engine::Handle<engine::Slider> SliderProgress;
  engine::Handle<engine::Text> TextProgress;
  engine::Handle<engine::Node> boxtext;
  engine::Handle<engine::Text> Texttile;
  engine::Handle<engine::Image> Imagebar;
  engine::Handle<engine::Image> ButtonSaveImage;
  engine::Handle<engine::Node> newplay;
  engine::Handle<engine::RectTransform> TopBar;     // the bars the board's regions stay clear of
  engine::Handle<engine::RectTransform> BottomBar;

  int oldcount = 1;
  int newcount = 1;
  int maxcount = 1;
  float showtime = 0;
  bool hastishi = false;
  bool isComplete = false;
  std::unique_ptr<Ctrl_GameMouseText> gmt;
  std::unique_ptr<Ctrl_GameTime> gametime;

  Ctrl_Game();
  ~Ctrl_Game() override;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  // How far the tutorial's prompts reach into the screen from its top or bottom edge, in
  // design units: the hint's prompt above the hint button is the furthest.
  static constexpr float kTutorialPromptReach = 580;
  // The part of the camera's view that a region may fill, in world units, centred on the view:
  // the whole width, and the height between equal bands at the top and the bottom as deep as
  // the deeper bar, or while the tutorial runs as deep as its prompts reach.
  engine::Vec2 boardArea() const;
  // Hands boardArea to the board.
  void fitBoard();

  // The board's reports. A board played without this screen ever opened (a benchmark, a tool)
  // still reports: the records are kept (the next level opens), the widgets not yet made are
  // left alone.
  void startPlay();
  void completeMiniLevel();
  void completeLevel();

  void adPlayerComplete(const Game_AD_Event& e);
  void openADTishi();
  void closeADTishi();
  void progressani(float dt);

  void pauseclick();
  void tipsclick();
  void resetclick();
  void saveclick();
  void completeclick();

 protected:
  void Start() override;
  void onOpen() override;
  void FixedUpdate(float dt) override;
  void Update(float dt) override;

 private:
  // Pause and complete: back to the level list, the board hidden.
  void leaveToLevelList();
  // A hint that costs nothing: sound "tishi" and the board's hint.
  void freeHint();
  void showToggleSprite(const char* name);
  // The complete button, or the tools it replaces in the bottom bar.
  void showCompleteButton(bool shown);
};

}  // namespace hotfix
