#pragma once
// Ctrl_GameTime: the region timer of the game screen, a countdown of `maxtime` seconds per
// region with an add-time button. Running out of time (outside the tutorial) pauses it and opens
// the add-time dialog; a time advert adds `adaddtime` and sets it running; a Ctrl_GameTimeEvent
// pauses or resumes it; both set it running only while a region is in play.
//
// Made once by the game screen on its ImageTime node and kept for the whole run; it is ticked
// only by the game screen.
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Bindable.h"
#include "game/data/Game_AD_Event.h"
#include "game/screens/Ctrl_GameTimeEvent.h"

namespace hotfix {

class Ctrl_GameTime : public FW::Bindable {
 public:
  static constexpr float maxtime = 120;
  static constexpr float adaddtime = 60;
  // From this much time left on, the tutorial's free add-time taps stop.
  static constexpr float tutorialTimeCap = 600;

  engine::Handle<engine::Text> TextTime;
  engine::Handle<engine::Button> ButtonTimeAD;

  engine::Handle<engine::Node> go;
  engine::Handle<engine::Animator> animator;
  bool isplay = false;
  float time = maxtime;

  explicit Ctrl_GameTime(engine::Node* timer);
  ~Ctrl_GameTime() override;
  Ctrl_GameTime(const Ctrl_GameTime&) = delete;
  Ctrl_GameTime& operator=(const Ctrl_GameTime&) = delete;

  void declareBindings(FW::BindTable& t) override;

  void setText();
  void resetTime();
  void setPlaying(bool play);
  // One frame of the countdown with the loop's frame time.
  void Update();
  void addtimeClick();
  void gametimehander(const Ctrl_GameTimeEvent& e);
  void adPlayerComplete(const Game_AD_Event& e);

 private:
  // A region's board is ready and not yet finished: the only time a resume or a time advert
  // sets the countdown running.
  static bool regionInPlay();
  void addTime();
  void timeOut();
};

}  // namespace hotfix
