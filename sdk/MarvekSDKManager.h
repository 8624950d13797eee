#pragma once
// MarvekSDKManager: the game's one bridge to the publisher's Android SDK. It calls the SDK by
// method name on the current Android activity (engine::AndroidInterop), and the SDK answers later
// with a scene message (object name, method name, one text) addressed to the bridge's node, which
// arrives on the main thread during a frame. The bridge parses the answer and calls back whoever
// asked. The rewarded-advert flow also listens to the app's pause and resume (see PlayAD).
//
// The desktop build never calls the bridge: its callers skip the SDK. Without an activity every
// call logs "调用 Android 方法 <name> 失败" and its callback is never called.
//
// Answers are outside input. Each request is answered at most once: a callback is handed over when
// it fires, so a repeated or unasked-for answer reaches nobody. The one exception is a failed login,
// which leaves the login open until its success (see OnSDKLogin). Empty, unknown or malformed answers
// are reported on the engine's debug log and change nothing else. The advert callback comes from
// its own completion rule, once per advert, and only ever for the latest request.
//
// One bridge exists, on a node of the start scene named ObjectName; `instance` points at it from
// its awake until its destruction.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/loop/Routine.h"
#include "engine/loop/Routines.h"
#include "engine/scene/Component.h"
#include "sdk/MarvekSDKExtraData.h"
#include "sdk/MarvekSDKLoginInfo.h"
#include "sdk/MarvekSDKPayInfo.h"
#include "sdk/MarvekSDKRoleInfo.h"

namespace sdk {

class MarvekSDKManager : public engine::ComponentOf<MarvekSDKManager> {
 public:
  static constexpr std::string_view TypeName = "MarvekSDKManager";
  // The name of the bridge's node: the SDK addresses its answers to it.
  static constexpr std::string_view ObjectName = "MarvekSDKManager";
  // The SDK's application class, target of the one static call.
  static constexpr std::string_view ApplicationClassName = "com.marvek.sdk.MarvekApplication";
  // Real time between an advert counting as complete and its callback, in seconds.
  static constexpr float AdCallbackDelay = 0.5f;

  using BoolCallback = std::function<void(bool)>;
  using TextCallback = std::function<void(const std::string&)>;
  using InfoCallback = std::function<void(bool, const std::string&)>;
  using Callback = std::function<void()>;

  // The bridge, or nullptr before its awake and after its destruction.
  static inline MarvekSDKManager* instance = nullptr;
  // Log hook; empty by default, set by the on-screen log (FW::GameLog) when it wakes. With a hook
  // every line goes to it as "SDKManage:" + line, without one to the engine's debug log as it stands.
  static inline TextCallback showlog;

  MarvekSDKManager() = default;
  MarvekSDKManager(const MarvekSDKManager& other);

  // --- answer targets: the callback of the latest request of each operation, until answered ---
  BoolCallback InitializeSDKCallback;
  Callback logoutSDKCallback;
  BoolCallback LoginSDKCallback;
  MarvekSDKLoginInfo loginInfo;
  TextCallback PaySDKCallback;
  TextCallback ExitSDKCallback;
  BoolCallback UploadBehaviorSDKCallback;
  InfoCallback GetInfoSDKCallback;
  BoolCallback TAPShareSDKCallback;

  // --- the advert in progress ---
  BoolCallback ADSDKCallback;     // the caller's callback for the latest advert
  bool CallADSDKCallback = false; // its completion has started; a second one is refused
  bool isAdShowing = false;       // requested, and no success answer yet
  bool ADPause = false;           // the app paused while it showed and has not resumed since
  bool getReward = false;         // the success answer arrived

  // --- outgoing calls: store the callback, log, call the activity ---
  void InitializeSDK(BoolCallback callback);
  // Sends the latest non-empty login answer back (empty before the first).
  void Login(BoolCallback callback);
  void Logout(Callback callback);
  // Asks for a rewarded advert at `position`. The callback receives whether the reward was earned,
  // AdCallbackDelay seconds of real time after the advert counts as complete: after the success
  // answer "0" while the app runs, or after the app resumes when it paused during the advert. An
  // advert that fails while the app runs calls back (false) only after the next pause and resume.
  void PlayAD(std::string_view position, BoolCallback callback);
  void PaySDK(const MarvekSDKPayInfo& pay, const MarvekSDKRoleInfo& role, TextCallback callback);
  void PaySDK(std::string_view text, TextCallback callback);
  void ExitSDK(TextCallback callback);
  void UploadRoleInfo(std::string_view type, const MarvekSDKRoleInfo& role);
  void UploadRoleInfo(std::string_view text);
  void UploadBehavior(std::string_view text, BoolCallback callback);
  void UploadBehavior(const MarvekSDKExtraData& data, BoolCallback callback);
  void GetInfo(InfoCallback callback);
  void TAPShare(BoolCallback callback);
  // The SDK has no answer to this one.
  void GetAppIdAndKey();
  // A static call "setCustomConfig" on the SDK's application class; the bridge keeps nothing.
  void setAppIDAndAPpkey(std::string_view appId, std::string_view appKey);

  // --- answers; the SDK reaches them as messages of the same names ---
  void OnSDKInitialized(const std::string& answer);
  void OnSDKLogin(const std::string& answer);
  void OnSDKAD(const std::string& answer);
  void OnSDKPay(const std::string& answer);
  void OnSDKExit(const std::string& answer);
  void OnSDKUploadBehavior(const std::string& answer);
  void OnSDKGetInfo(const std::string& answer);
  void OnSDKTAPShare(const std::string& answer);
  void SDKMSG(const std::string& text);
  void OnInitializedSuccess();
  void OnInitializedFailed(const std::string& error);

  // Sets the advert's completion going, at most once per advert.
  void ADComplete();

 protected:
  void awake() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;

 private:
  // Sets up the Android side once, on the first outgoing call; a failure is not retried.
  void InitializeAndroid();
  void InitializeAndroidReferences();
  void CallAndroidMethod(std::string_view method);
  void CallAndroidMethod(std::string_view method, std::string_view argument);
  bool canCallActivity(std::string_view method);
  void registerAnswers();
  engine::Routine ResumeAfterAd();

  static void Log(std::string_view line);

  // What the set-up found; both empty until it ran and after it failed.
  bool _isInitialized = false;
  bool _currentActivity = false;
  std::optional<std::string> _app;
  engine::RoutineHandle resumeAfterAd_;
};

}  // namespace sdk
