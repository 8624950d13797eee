/*
 * Two ways into the home view share one countdown and one state value. Start picks the way by
 * platform, Update runs the countdown and acts when it ends, and LoginSDKCallBack either enters
 * the game or sets the countdown again for another login.
 */
#include "game/screens/Ctrl_Loading.h"

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "framework/FView.h"
#include "game/data/GValue.h"
#include "game/screens/Ctrl_Home.h"
#include "sdk/MarvekSDKManager.h"

namespace hotfix {

void Ctrl_Loading::init() {
  layer = GValue::Layer_scene;
  template_ = GValue::ViewLoading;
}

void Ctrl_Loading::declareBindings(FW::BindTable& t) {
  ViewBase::declareBindings(t);
  t.component("Textmsg", Textmsg);
}

void Ctrl_Loading::Start() {
  if (engine::Text* text = Textmsg.get()) text->setText("");
  if (!engine::Platform::isAndroid()) {
    loadingmode = 0;
    return;
  }
  loadingmode = 1;
  // Set before the login is asked, so that a failed answer arriving inside the call keeps its own
  // state 2.
  state = -1;
  LoginSDK();
}

void Ctrl_Loading::Update(float deltaTime) {
  if (state != 2 && state != 0) return;
  timeout -= deltaTime;
  // With 1 s left, two frames of 0.5 s give exactly 0 and the wait goes on for one more frame.
  if (!(timeout < 0)) return;
  timeout = kFinished;
  const int ended = state;
  // Leaving the counting state before acting makes each countdown act once. Set after LoginSDK, it
  // could wipe out the retry of an immediate failure.
  state = -1;
  if (ended == 0 && loadingmode == 0) {
    enterGame();
  } else {
    LoginSDK();
  }
}

void Ctrl_Loading::LoginSDK() {
  sdk::MarvekSDKManager* bridge = sdk::MarvekSDKManager::instance;
  if (!bridge) {
    engine::Log::error("Ctrl_Loading: the SDK bridge is missing; the login cannot be asked");
    return;
  }
  // The view lives for the whole run, so the callback may hold it.
  bridge->Login([this](bool value) { LoginSDKCallBack(value); });
}

void Ctrl_Loading::LoginSDKCallBack(bool value) {
  if (value) {
    enterGame();
    return;
  }
  timeout = kLoginRetryWait;
  state = 2;
  if (engine::Text* text = Textmsg.get()) text->setText("登录失败，准备重新登录");
}

void Ctrl_Loading::enterGame() {
  close();
  FW::FView::open<Ctrl_Home>();
}

void Ctrl_Loading::androidmode() { LoginSDK(); }

}  // namespace hotfix
