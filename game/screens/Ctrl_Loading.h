#pragma once
// Ctrl_Loading: the loading view, the first view shown. On the desktop (and in the editor) it
// counts down 1 s of frame time and then enters the game: it closes itself and opens the home
// view. On Android it logs in through the SDK bridge instead, and asks again 3 s after every
// failed answer, showing "登录失败，准备重新登录".
//
// States: 0 counting down to enter without the SDK (the start), -1 waiting (for the SDK's
// answer, or finished), 2 counting down to the next login attempt. A countdown ends only when
// it falls strictly below 0.
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "framework/ViewBase.h"

namespace hotfix {

class Ctrl_Loading : public FW::ViewBase {
 public:
  static constexpr float kLoginRetryWait = 3;  // seconds of frame time after a failed login
  static constexpr float kFinished = 999999;   // the countdown value once it has run out

  engine::Handle<engine::Text> Textmsg;  // the status line
  float timeout = 1;                     // seconds left in the current countdown
  int loadingmode = 0;                   // 0 no SDK (desktop, editor), 1 log in through the SDK
  int state = 0;

  void init() override;
  void declareBindings(FW::BindTable& t) override;

  void LoginSDK();
  // The bridge's answer to a login.
  void LoginSDKCallBack(bool value);
  void enterGame();
  // Does what LoginSDK does; nothing calls it.
  void androidmode();

 protected:
  void Start() override;
  void Update(float deltaTime) override;
};

}  // namespace hotfix
