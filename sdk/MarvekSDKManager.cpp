#include "sdk/MarvekSDKManager.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/platform/AndroidInterop.h"
#include "engine/platform/Log.h"
#include "framework/GameLog.h"
#include "sdk/JoinedText.h"

namespace sdk {
namespace {

// Hands the callback over and calls it: a request is answered once, and a callback that starts a
// new request of the same operation may store its successor while it runs.
template <class Callback, class... Args>
bool answerOnce(Callback& pending, Args&&... args) {
  if (!pending) return false;
  Callback callback = std::exchange(pending, nullptr);
  callback(std::forward<Args>(args)...);
  return true;
}

// Calls the callback and leaves it stored; through a copy, since the callback may replace it by
// asking again.
template <class Callback, class... Args>
bool answerKeepingOpen(const Callback& pending, Args&&... args) {
  if (!pending) return false;
  const Callback callback = pending;
  callback(std::forward<Args>(args)...);
  return true;
}

// Reports an answer the bridge cannot use. Goes to the debug log, not the SDK's log hook: it is a
// diagnostic for the developer, not part of the SDK conversation.
void reportIgnored(std::string_view method, std::string_view answer, std::string_view why) {
  engine::Log::error("MarvekSDKManager: " + std::string(method) + " answer \"" + std::string(answer) +
                     "\" ignored: " + std::string(why));
}

void reportUnasked(std::string_view method, std::string_view answer) {
  reportIgnored(method, answer, "no request is waiting for it");
}

const char* boolText(bool value) { return value ? "True" : "False"; }

// The on-screen log installs itself as the bridge's hook too when it wakes. Registered during
// static initialisation, so it holds whichever of the two wakes first.
[[maybe_unused]] const bool showlogSlotRegistered = [] {
  FW::GameLog::bridgeShowlog = &MarvekSDKManager::showlog;
  return true;
}();

}  // namespace

MarvekSDKManager::MarvekSDKManager(const MarvekSDKManager& other) : ComponentOf(other) {}

// --- lifecycle ---

void MarvekSDKManager::awake() {
  instance = this;
  registerAnswers();
}

void MarvekSDKManager::onDestroy() {
  if (instance == this) instance = nullptr;
}

void MarvekSDKManager::registerAnswers() {
  const std::pair<const char*, void (MarvekSDKManager::*)(const std::string&)> answers[] = {
      {"OnSDKInitialized", &MarvekSDKManager::OnSDKInitialized},
      {"OnSDKLogin", &MarvekSDKManager::OnSDKLogin},
      {"OnSDKAD", &MarvekSDKManager::OnSDKAD},
      {"OnSDKPay", &MarvekSDKManager::OnSDKPay},
      {"OnSDKExit", &MarvekSDKManager::OnSDKExit},
      {"OnSDKUploadBehavior", &MarvekSDKManager::OnSDKUploadBehavior},
      {"OnSDKGetInfo", &MarvekSDKManager::OnSDKGetInfo},
      {"OnSDKTAPShare", &MarvekSDKManager::OnSDKTAPShare},
      {"SDKMSG", &MarvekSDKManager::SDKMSG},
      {"OnInitializedFailed", &MarvekSDKManager::OnInitializedFailed},
  };
  for (const auto& [method, handler] : answers) {
    onMessage(method, [this, handler](const std::string& text) { (this->*handler)(text); });
  }
  // Sent without argument; a message always carries a text, which is ignored here.
  onMessage("OnInitializedSuccess", [this](const std::string&) { OnInitializedSuccess(); });
}

void MarvekSDKManager::Log(std::string_view line) {
  if (showlog) {
    showlog("SDKManage:" + std::string(line));
  } else {
    engine::Log::info(line);
  }
}

// --- Android side ---

void MarvekSDKManager::InitializeAndroid() {
  if (_isInitialized) return;
  InitializeAndroidReferences();
  _isInitialized = true;
}

void MarvekSDKManager::InitializeAndroidReferences() {
  try {
    _currentActivity = engine::AndroidInterop::current().hasActivity();
    _app = std::string(ApplicationClassName);
    Log("Android 引用初始化成功");
  } catch (const std::exception& e) {
    Log(std::string("初始化 Android 引用失败: ") + e.what());
    _currentActivity = false;
    _app.reset();
  }
}

bool MarvekSDKManager::canCallActivity(std::string_view method) {
  InitializeAndroid();
  if (_currentActivity) return true;
  Log("调用 Android 方法 " + std::string(method) + " 失败");
  return false;
}

void MarvekSDKManager::CallAndroidMethod(std::string_view method) {
  if (canCallActivity(method)) engine::AndroidInterop::current().callActivity(method);
}

void MarvekSDKManager::CallAndroidMethod(std::string_view method, std::string_view argument) {
  if (canCallActivity(method)) engine::AndroidInterop::current().callActivity(method, argument);
}

// --- outgoing calls ---

void MarvekSDKManager::InitializeSDK(BoolCallback callback) {
  InitializeSDKCallback = std::move(callback);
  Log("开始初始化 SDK");
  CallAndroidMethod("initSDK");
}

void MarvekSDKManager::Login(BoolCallback callback) {
  LoginSDKCallback = std::move(callback);
  Log("Login SDK");
  CallAndroidMethod("LoginSDK", loginInfo.rawdata);
}

void MarvekSDKManager::Logout(Callback callback) {
  logoutSDKCallback = std::move(callback);
  Log("Logout SDK");
  CallAndroidMethod("LogoutSDK");
}

void MarvekSDKManager::PlayAD(std::string_view position, BoolCallback callback) {
  // One advert at a time: a wait still running for the previous one would otherwise deliver that
  // advert's outcome to this caller, and this advert's own completion would call it again.
  engine::stopRoutine(resumeAfterAd_);
  resumeAfterAd_ = {};
  ADSDKCallback = std::move(callback);
  CallADSDKCallback = false;
  isAdShowing = true;
  ADPause = false;
  getReward = false;
  CallAndroidMethod("PlayAD", position);
}

void MarvekSDKManager::PaySDK(const MarvekSDKPayInfo& pay, const MarvekSDKRoleInfo& role,
                              TextCallback callback) {
  PaySDK(pay.ToJoinedString() + JoinedText::separator + role.ToJoinedString(), std::move(callback));
}

void MarvekSDKManager::PaySDK(std::string_view text, TextCallback callback) {
  PaySDKCallback = std::move(callback);
  CallAndroidMethod("PaySDK", text);
}

void MarvekSDKManager::ExitSDK(TextCallback callback) {
  ExitSDKCallback = std::move(callback);
  CallAndroidMethod("ExitSDK");
}

void MarvekSDKManager::UploadRoleInfo(std::string_view type, const MarvekSDKRoleInfo& role) {
  UploadRoleInfo(role.ToJoinedString(type));
}

void MarvekSDKManager::UploadRoleInfo(std::string_view text) { CallAndroidMethod("UploadRoleInfo", text); }

void MarvekSDKManager::UploadBehavior(std::string_view text, BoolCallback callback) {
  UploadBehaviorSDKCallback = std::move(callback);
  CallAndroidMethod("UploadBehavior", text);
}

void MarvekSDKManager::UploadBehavior(const MarvekSDKExtraData& data, BoolCallback callback) {
  UploadBehavior(data.ToJoinedString(), std::move(callback));
}

void MarvekSDKManager::GetInfo(InfoCallback callback) {
  GetInfoSDKCallback = std::move(callback);
  CallAndroidMethod("GetInfo");
}

void MarvekSDKManager::TAPShare(BoolCallback callback) {
  TAPShareSDKCallback = std::move(callback);
  CallAndroidMethod("TAPShare");
}

void MarvekSDKManager::GetAppIdAndKey() { CallAndroidMethod("getAppIdAndKey"); }

void MarvekSDKManager::setAppIDAndAPpkey(std::string_view appId, std::string_view appKey) {
  InitializeAndroid();
  if (!_app) {
    Log("setAppIDAndAPpkey 失败");
    return;
  }
  engine::AndroidInterop::current().callStatic(*_app, "setCustomConfig",
                                               {std::string(appId), std::string(appKey)});
}

// --- answers ---

void MarvekSDKManager::OnSDKInitialized(const std::string& answer) {
  static constexpr std::string_view errorPrefix = "error:";
  bool success;
  if (answer == "success") {
    Log("SDK 初始化成功");
    success = true;
  } else if (answer.starts_with(errorPrefix)) {
    Log("SDK 初始化失败: " + answer.substr(errorPrefix.size()));
    success = false;
  } else if (answer == "already_initialized") {
    Log("SDK 已经初始化过");
    success = true;
  } else {
    reportIgnored("OnSDKInitialized", answer, "not an initialisation result");
    return;
  }
  if (!answerOnce(InitializeSDKCallback, success)) reportUnasked("OnSDKInitialized", answer);
}

void MarvekSDKManager::OnSDKLogin(const std::string& answer) {
  Log("OnSDKLogin：" + answer);
  // An empty answer leaves the login record as it is, so the previous outcome repeats (a retried
  // login after a failure fails again and is retried, instead of leaving its caller waiting).
  loginInfo.formatData(answer);
  bool delivered;
  if (loginInfo.key == "0") {
    delivered = answerOnce(LoginSDKCallback, true);
  } else if (loginInfo.key == "1") {
    // A failure leaves the request open: the SDK may still report the success of the same login,
    // and the caller counts on it entering the game from its retry countdown.
    delivered = answerKeepingOpen(LoginSDKCallback, false);
  } else if (loginInfo.key == "2") {
    delivered = answerOnce(logoutSDKCallback);
  } else {
    reportIgnored("OnSDKLogin", answer, "unknown login key \"" + loginInfo.key + "\"");
    return;
  }
  if (!delivered) reportUnasked("OnSDKLogin", answer);
}

void MarvekSDKManager::OnSDKAD(const std::string& answer) {
  Log("SDK 广告播放返回：" + answer);
  if (answer != "0") return;  // the advert still counts as showing: see PlayAD
  isAdShowing = false;
  getReward = true;
  Log("SDK 广告播放成功");
  // While the app is paused the completion waits for the resume.
  if (!ADPause) ADComplete();
}

void MarvekSDKManager::onApplicationPause(bool paused) {
  if (paused) {
    if (isAdShowing) ADPause = true;
  } else if (ADPause) {
    ADPause = false;
    ADComplete();
  }
}

void MarvekSDKManager::ADComplete() {
  if (CallADSDKCallback) return;
  CallADSDKCallback = true;
  Log("SDK 执行ADComplete2");
  resumeAfterAd_ = engine::startRoutine(*this, ResumeAfterAd());
}

engine::Routine MarvekSDKManager::ResumeAfterAd() {
  co_await engine::waitRealSeconds(AdCallbackDelay);
  resumeAfterAd_ = {};
  Log("SDK 执行ADComplete 进入IEnumerator");
  if (ADSDKCallback) {
    // The flag as it stands now: a success answer during the wait still earns the reward.
    Log(std::string("SDK 执行ADComplete 进入IEnumerator:") + boolText(getReward));
    // The callback stays stored; CallADSDKCallback keeps a second completion of this advert away.
    answerKeepingOpen(ADSDKCallback, getReward);
  }
}

void MarvekSDKManager::OnSDKPay(const std::string& answer) {
  if (!answerOnce(PaySDKCallback, answer)) reportUnasked("OnSDKPay", answer);
}

void MarvekSDKManager::OnSDKExit(const std::string& answer) {
  if (!answerOnce(ExitSDKCallback, answer)) reportUnasked("OnSDKExit", answer);
}

void MarvekSDKManager::OnSDKUploadBehavior(const std::string& answer) {
  const bool success = JoinedText::split(answer)[0] == "0";
  Log(success ? "SDK 行为上报成功" : "SDK 行为上报失败");
  if (!answerOnce(UploadBehaviorSDKCallback, success)) reportUnasked("OnSDKUploadBehavior", answer);
}

void MarvekSDKManager::OnSDKGetInfo(const std::string& answer) {
  const auto parts = JoinedText::split(answer);
  const bool success = parts[0] == "0";
  Log(success ? "SDK 获取平台信息成功" : "SDK 获得平台信息失败");
  // An answer without "_" carries no information text: the callback gets an empty one.
  const std::string info = parts.size() > 1 ? parts[1] : std::string();
  if (!answerOnce(GetInfoSDKCallback, success, info)) reportUnasked("OnSDKGetInfo", answer);
}

void MarvekSDKManager::OnSDKTAPShare(const std::string& answer) {
  const bool success = answer == "0";
  Log(success ? "SDK Tap分享成功" : "SDK Tap分享失败");
  if (!answerOnce(TAPShareSDKCallback, success)) reportUnasked("OnSDKTAPShare", answer);
}

void MarvekSDKManager::SDKMSG(const std::string& text) {
  // The SDK's own message, passed on without the bridge's prefix.
  if (showlog) {
    showlog(text);
  } else {
    engine::Log::info(text);
  }
}

void MarvekSDKManager::OnInitializedSuccess() {
  if (!answerOnce(InitializeSDKCallback, true)) reportUnasked("OnInitializedSuccess", "");
}

void MarvekSDKManager::OnInitializedFailed(const std::string& error) {
  if (!answerOnce(InitializeSDKCallback, false)) reportUnasked("OnInitializedFailed", error);
}

}  // namespace sdk
