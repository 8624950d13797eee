// The bridge's outgoing calls, its answers and its log lines, against the simulated SDK.
#include "sdk/MarvekSDKManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "framework/GameLog.h"
#include "tests/sdk/BridgeFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

namespace {

// Records what a bool callback received, and how often.
struct BoolSpy {
  // One entry per call, in order, so the size tells how often the callback ran and a comparison
  // with a one-element list proves "exactly once".
  std::vector<bool> values;
  Bridge::BoolCallback callback() {
    // The callback points back to this spy, so the spy has to stay in place for as long as an
    // answer can still reach the callback.
    return [this](bool v) { values.push_back(v); };
  }
};

}  // namespace

TEST_F(MarvekSDKManager, InstanceIsTheBridgeFromAwakeUntilDestroyed) {
  EXPECT_EQ(Bridge::instance, bridge);
  // Destroying the node takes effect with the next frame, so a step comes before the pointer is
  // checked.
  driver.scene().destroy(bridge->node());
  driver.step();
  EXPECT_EQ(Bridge::instance, nullptr);
}

TEST_F(MarvekSDKManager, EveryOperationCallsItsMethodWithItsArgumentAndLogLine) {
  // Left at its defaults, so its default text shows up twice below: the same run of fields ends
  // both the PaySDK and the UploadRoleInfo record argument. Two underscores in a row mark an empty
  // field. The [&] lambdas in the table refer to this record and to the extra data, so both are
  // declared before it.
  sdk::MarvekSDKRoleInfo role;
  sdk::MarvekSDKExtraData extra;
  extra.addKV("stage", "3");
  const struct {
    const char* what;
    std::function<void(Bridge&)> call;
    std::string expectedCall;
    Lines expectedLog;
  } cases[] = {
      {"InitializeSDK", [](Bridge& b) { b.InitializeSDK([](bool) {}); }, "initSDK()", {"开始初始化 SDK"}},
      {"Login", [](Bridge& b) { b.Login([](bool) {}); }, "LoginSDK(\"\")", {"Login SDK"}},
      {"Logout", [](Bridge& b) { b.Logout([] {}); }, "LogoutSDK()", {"Logout SDK"}},
      {"PlayAD", [](Bridge& b) { b.PlayAD("无限体力", [](bool) {}); }, "PlayAD(\"无限体力\")", {}},
      {"PaySDK records",
       [&](Bridge& b) { b.PaySDK(sdk::MarvekSDKPayInfo{}, role, [](const std::string&) {}); },
       "PaySDK(\"100__diamond_1___0_playername_1__0_playername_0_0__1125050420_0\")", {}},
      {"PaySDK text", [](Bridge& b) { b.PaySDK("p_1", [](const std::string&) {}); }, "PaySDK(\"p_1\")", {}},
      {"ExitSDK", [](Bridge& b) { b.ExitSDK([](const std::string&) {}); }, "ExitSDK()", {}},
      {"UploadRoleInfo record", [&](Bridge& b) { b.UploadRoleInfo(sdk::MarvekSDKRoleInfo::ENTER_SEVER, role); },
       "UploadRoleInfo(\"enterServer_0_playername_1__0_playername_0_0__1125050420_0\")", {}},
      {"UploadRoleInfo text", [](Bridge& b) { b.UploadRoleInfo("r"); }, "UploadRoleInfo(\"r\")", {}},
      {"UploadBehavior text", [](Bridge& b) { b.UploadBehavior("b", [](bool) {}); }, "UploadBehavior(\"b\")", {}},
      {"UploadBehavior record", [&](Bridge& b) { b.UploadBehavior(extra, [](bool) {}); },
       "UploadBehavior(\"stage_3\")", {}},
      {"GetInfo", [](Bridge& b) { b.GetInfo([](bool, const std::string&) {}); }, "GetInfo()", {}},
      {"TAPShare", [](Bridge& b) { b.TAPShare([](bool) {}); }, "TAPShare()", {}},
      {"GetAppIdAndKey", [](Bridge& b) { b.GetAppIdAndKey(); }, "getAppIdAndKey()", {}},
      {"setAppIDAndAPpkey", [](Bridge& b) { b.setAppIDAndAPpkey("id9", "key9"); },
       std::string(Bridge::ApplicationClassName) + ".setCustomConfig(\"id9\", \"key9\")", {}},
  };
  // The first call sets up the Android side, once for all.
  bridge->GetAppIdAndKey();
  // GetAppIdAndKey logs nothing of its own, so the set-up line stands alone here. Without this
  // early call it would turn up in the first case of the table and break that case's expected
  // lines.
  EXPECT_THAT(infoLines(), ElementsAre("Android 引用初始化成功"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    // The simulated SDK keeps its calls from case to case, so the count is compared with the one
    // before. The ASSERT on it keeps back() from reading the previous case's call when an
    // operation sends nothing.
    const auto before = sdk().calls().size();
    c.call(*bridge);
    ASSERT_EQ(sdk().calls().size(), before + 1);
    EXPECT_EQ(sdk().calls().back().text(), c.expectedCall);
    EXPECT_EQ(infoLines(), c.expectedLog);
  }
}

TEST_F(MarvekSDKManager, HookReceivesPrefixedLinesAndTheDebugLogThePlainOnes) {
  bridge->InitializeSDK([](bool) {});
  // The operation logs its own line before it touches the Android side, so the set-up line comes
  // second.
  EXPECT_THAT(infoLines(), ElementsAre("开始初始化 SDK", "Android 引用初始化成功"));

  Lines hooked;
  // While a hook is set it replaces the debug log, which is why infoLines() stays empty at the
  // end. The hook is static and refers to a local list, and the fixture's TearDown resets it
  // before the next test runs.
  Bridge::showlog = [&](const std::string& line) { hooked.push_back(line); };
  log.clear();
  bridge->Login([](bool) {});
  answer("OnSDKLogin", "1_请重试");
  EXPECT_THAT(hooked, ElementsAre("SDKManage:Login SDK", "SDKManage:OnSDKLogin：1_请重试"));
  EXPECT_THAT(infoLines(), IsEmpty());
}

TEST_F(MarvekSDKManager, SdkMessagesPassThroughWithoutPrefix) {
  answer("SDKMSG", "渠道消息_1");
  EXPECT_THAT(infoLines(), ElementsAre("渠道消息_1"));

  Lines hooked;
  Bridge::showlog = [&](const std::string& line) { hooked.push_back(line); };
  // An empty message still produces a line, an empty one, instead of being dropped.
  answer("SDKMSG", "");
  answer("SDKMSG", "second");
  EXPECT_THAT(hooked, ElementsAre("", "second"));
}

TEST_F(MarvekSDKManager, WithoutActivityEveryCallFailsAndNothingAnswers) {
  sdk().removeActivity();
  // This prepared success gives the empty spy below its meaning: had initSDK reached the SDK, the
  // five frames would have been enough to post the answer and deliver it.
  sdk().onCall("initSDK", {{SimulatedSdk::answer("OnSDKInitialized", "success")}});
  BoolSpy init;
  bridge->InitializeSDK(init.callback());
  bridge->PlayAD("开启关卡", [](bool) {});
  bridge->GetAppIdAndKey();
  driver.steps(5);
  // A missing activity does not make the set-up fail: it reports success once, and then each of
  // the three calls fails with a line naming its method.
  EXPECT_THAT(infoLines(), ElementsAre("开始初始化 SDK", "Android 引用初始化成功",
                                       "调用 Android 方法 initSDK 失败", "调用 Android 方法 PlayAD 失败",
                                       "调用 Android 方法 getAppIdAndKey 失败"));
  EXPECT_THAT(sdk().calls(), IsEmpty());
  EXPECT_THAT(init.values, IsEmpty());
}

TEST_F(MarvekSDKManager, FailedSetUpIsLoggedOnceAndNeverRetried) {
  sdk().failSetUp("no player class");
  // The first operation triggers the set-up, so the failure with its reason is logged between this
  // login's own line and its failed call.
  bridge->Login([](bool) {});
  sdk().failSetUp("");  // a second set-up would now succeed: it must not be attempted
  bridge->Logout([] {});
  bridge->setAppIDAndAPpkey("a", "b");
  // One set-up line for three operations shows that the failure is remembered. A retry by Logout
  // or setAppIDAndAPpkey would have succeeded and left a recorded call.
  EXPECT_THAT(infoLines(), ElementsAre("Login SDK", "初始化 Android 引用失败: no player class",
                                       "调用 Android 方法 LoginSDK 失败", "Logout SDK",
                                       "调用 Android 方法 LogoutSDK 失败", "setAppIDAndAPpkey 失败"));
  EXPECT_THAT(sdk().calls(), IsEmpty());
}

TEST_F(MarvekSDKManager, InitialisationAnswers) {
  const struct {
    const char* method;
    const char* text;
    Lines expectedLog;
    // Empty means that the callback must not run at all, which differs from running with false.
    // The texts are matched exactly: "error:" is a failure with an empty reason, while "error"
    // without the colon is no result.
    std::optional<bool> expectedCallback;
  } cases[] = {
      {"OnSDKInitialized", "success", {"SDK 初始化成功"}, true},
      {"OnSDKInitialized", "error:网络超时", {"SDK 初始化失败: 网络超时"}, false},
      {"OnSDKInitialized", "error:", {"SDK 初始化失败: "}, false},
      {"OnSDKInitialized", "error:a_b", {"SDK 初始化失败: a_b"}, false},
      {"OnSDKInitialized", "already_initialized", {"SDK 已经初始化过"}, true},
      // anything else is no result: the start-up keeps waiting
      {"OnSDKInitialized", "Success", {}, std::nullopt},
      {"OnSDKInitialized", "", {}, std::nullopt},
      {"OnSDKInitialized", "error", {}, std::nullopt},
      {"OnSDKInitialized", " success", {}, std::nullopt},
      {"OnInitializedSuccess", "", {}, true},
      {"OnInitializedFailed", "boom", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " \"" + c.text + "\"");
    BoolSpy spy;
    // Asking anew in each pass also replaces a callback that the previous row left unanswered, as
    // "Success" does, and whose spy no longer exists.
    bridge->InitializeSDK(spy.callback());
    // Clearing after the request and before the answer drops the start and set-up lines, so what
    // remains, errors included, comes from this one answer.
    log.clear();
    answer(c.method, c.text);
    EXPECT_EQ(infoLines(), c.expectedLog);
    if (c.expectedCallback) {
      EXPECT_EQ(spy.values, std::vector<bool>{*c.expectedCallback});
    } else {
      EXPECT_THAT(spy.values, IsEmpty());
      EXPECT_EQ(errorLines().size(), 1u) << "an unusable answer is reported";
    }
  }
}

TEST_F(MarvekSDKManager, LatestRequestGetsTheAnswerAndOnlyOnce) {
  BoolSpy first, second;
  bridge->InitializeSDK(first.callback());
  bridge->InitializeSDK(second.callback());
  answer("OnSDKInitialized", "success");
  answer("OnSDKInitialized", "already_initialized");  // a repeat reaches nobody
  answer("OnInitializedSuccess", "");
  EXPECT_THAT(first.values, IsEmpty());
  EXPECT_THAT(second.values, ElementsAre(true));
  // All three success answers serve the same pending callback. The first one used it up, so the
  // other two each leave an error line.
  EXPECT_EQ(errorLines().size(), 2u);

  // A callback that asks again is answered by the next answer.
  BoolSpy retry;
  // The error runs this lambda with false, and it registers the retry while still running. The
  // success then reaches the retry with true. If the bridge emptied its slot only after the
  // callback returned, the new request would be wiped and the success would reach nobody.
  bridge->InitializeSDK([&](bool ok) {
    retry.values.push_back(ok);
    if (!ok) bridge->InitializeSDK(retry.callback());
  });
  answer("OnSDKInitialized", "error:x");
  answer("OnSDKInitialized", "success");
  EXPECT_THAT(retry.values, ElementsAre(false, true));
}

TEST_F(MarvekSDKManager, LoginAnswers) {
  const struct {
    const char* text;
    // Only the key decides: "0" gives true, "1" gives false, and "2" runs the logout callback
    // instead. Another key such as "3" or "00" runs neither, yet the record is still filled, so
    // "3_x" stores the message x.
    std::optional<bool> login;  // what the login callback receives
    bool logout;                // whether the logout callback runs
    const char* uid;
    const char* msg;
  } cases[] = {
      {"0_u7_sig_1700000000_flag", true, false, "u7", ""},
      {"0_a_b", true, false, "", ""},
      {"1_账号异常", false, false, "", "账号异常"},
      {"1", false, false, "", ""},
      {"2", std::nullopt, true, "", ""},
      {"3_x", std::nullopt, false, "", "x"},
      {"00", std::nullopt, false, "", ""},
      {"", std::nullopt, true, "", ""},  // no answer before: the record's logged-out key repeats
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // An answer overwrites only the fields its part count covers, so without a fresh record the
    // uid u7 of the first row would still be there for "0_a_b". The last row also depends on it,
    // since the empty answer repeats the initial key "2".
    bridge->loginInfo = {};
    BoolSpy login;
    int logouts = 0;
    bridge->Login(login.callback());
    bridge->Logout([&] { ++logouts; });
    log.clear();
    answer("OnSDKLogin", c.text);
    EXPECT_EQ(infoLines(), Lines{std::string("OnSDKLogin：") + c.text});
    if (c.login) {
      EXPECT_EQ(login.values, std::vector<bool>{*c.login});
    } else {
      EXPECT_THAT(login.values, IsEmpty());
    }
    EXPECT_EQ(logouts, c.logout ? 1 : 0);
    EXPECT_EQ(bridge->loginInfo.uid, c.uid);
    EXPECT_EQ(bridge->loginInfo.msg, c.msg);
  }
}

TEST_F(MarvekSDKManager, AnEmptyLoginAnswerRepeatsThePreviousOutcome) {
  BoolSpy login;
  bridge->Login(login.callback());
  answer("OnSDKLogin", "1_稍后再试");
  bridge->Login(login.callback());  // the retry
  // The empty text leaves the record as it was, so the key is still "1" and the new login is told
  // false.
  answer("OnSDKLogin", "");
  EXPECT_THAT(login.values, ElementsAre(false, false)) << "the retry hears the failure again";
  EXPECT_EQ(bridge->loginInfo.rawdata, "1_稍后再试");
  EXPECT_EQ(bridge->loginInfo.msg, "稍后再试");

  BoolSpy next;
  // This success goes to the earlier login, still open after its failures. The next callback is
  // registered afterwards, so the true it receives can only come from the empty answer.
  answer("OnSDKLogin", "0_u_s_t_f");
  bridge->Login(next.callback());
  answer("OnSDKLogin", "");
  EXPECT_THAT(next.values, ElementsAre(true));
  EXPECT_EQ(bridge->loginInfo.uid, "u");
}

TEST_F(MarvekSDKManager, AFailedLoginStaysOpenUntilItsSuccess) {
  BoolSpy login;
  bridge->Login(login.callback());
  answer("OnSDKLogin", "1_稍后再试");
  answer("OnSDKLogin", "1_稍后再试");
  answer("OnSDKLogin", "0_u_s_t_f");  // the same login succeeds after all
  answer("OnSDKLogin", "0_u_s_t_f");  // a repeat reaches nobody
  // Unlike an initialisation request, which its first result closes, a login is closed only by
  // success. The fourth answer therefore finds no callback and leaves the single error line.
  EXPECT_THAT(login.values, ElementsAre(false, false, true));
  EXPECT_EQ(errorLines().size(), 1u);

  // A failure callback that logs in again is replaced safely while it runs.
  const std::string tag(40, 'x');  // on the heap, so a capture freed too early shows
  Lines seen;
  // The order inside matters: the nested Login replaces this callback first, and the captured tag
  // is read afterwards. The bridge must keep the running callback alive until it returns, and must
  // not put it back after the failure, or the following "0" would record tag:true instead of
  // again:true.
  bridge->Login([&, tag](bool ok) {
    bridge->Login([&](bool again) { seen.push_back(again ? "again:true" : "again:false"); });
    seen.push_back(tag + (ok ? ":true" : ":false"));
  });
  answer("OnSDKLogin", "1");
  answer("OnSDKLogin", "0");
  EXPECT_THAT(seen, ElementsAre(tag + ":false", "again:true"));
}

TEST_F(MarvekSDKManager, RepeatedLoginSendsTheLatestAnswerBack) {
  bridge->Login([](bool) {});
  answer("OnSDKLogin", "1_稍后再试");
  bridge->Login([](bool) {});
  answer("OnSDKLogin", "0_u_s_t_f");
  bridge->Login([](bool) {});
  // Each login passes on the text of the last login answer, whether it was a failure or a success;
  // before the first answer that text is empty.
  EXPECT_THAT(sdk().callTexts(),
              ElementsAre("LoginSDK(\"\")", "LoginSDK(\"1_稍后再试\")", "LoginSDK(\"0_u_s_t_f\")"));
}

// The three answers are read differently. Behaviour looks at the part before the first underscore,
// so "0_" succeeds and "01" fails. Info does the same and hands on the second part, so "0_a_b"
// gives "a". Share wants the whole text to be "0", so "0_" fails.
TEST_F(MarvekSDKManager, BehaviourInfoAndShareAnswers) {
  const struct {
    const char* method;
    const char* text;
    bool success;
    const char* info;  // GetInfo only
    const char* line;
  } cases[] = {
      {"OnSDKUploadBehavior", "0", true, "", "SDK 行为上报成功"},
      {"OnSDKUploadBehavior", "0_", true, "", "SDK 行为上报成功"},
      {"OnSDKUploadBehavior", "0_ok_more", true, "", "SDK 行为上报成功"},
      {"OnSDKUploadBehavior", "01", false, "", "SDK 行为上报失败"},
      {"OnSDKUploadBehavior", "", false, "", "SDK 行为上报失败"},
      {"OnSDKUploadBehavior", "_0", false, "", "SDK 行为上报失败"},
      {"OnSDKGetInfo", "0_渠道A", true, "渠道A", "SDK 获取平台信息成功"},
      {"OnSDKGetInfo", "0_a_b", true, "a", "SDK 获取平台信息成功"},
      {"OnSDKGetInfo", "1_无网络", false, "无网络", "SDK 获得平台信息失败"},
      {"OnSDKGetInfo", "0", true, "", "SDK 获取平台信息成功"},
      {"OnSDKGetInfo", "", false, "", "SDK 获得平台信息失败"},
      {"OnSDKTAPShare", "0", true, "", "SDK Tap分享成功"},
      {"OnSDKTAPShare", "0_", false, "", "SDK Tap分享失败"},
      {"OnSDKTAPShare", "", false, "", "SDK Tap分享失败"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " \"" + c.text + "\"");
    // All three requests are open at once and write to this one list, so a size of 1 shows that an
    // answer ran a single callback and left the other two alone.
    std::vector<std::pair<bool, std::string>> got;
    bridge->UploadBehavior("x", [&](bool ok) { got.emplace_back(ok, ""); });
    bridge->GetInfo([&](bool ok, const std::string& info) { got.emplace_back(ok, info); });
    bridge->TAPShare([&](bool ok) { got.emplace_back(ok, ""); });
    log.clear();
    answer(c.method, c.text);
    EXPECT_EQ(infoLines(), Lines{c.line});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, c.success);
    EXPECT_EQ(got[0].second, c.info);
  }
}

TEST_F(MarvekSDKManager, PayAndExitAnswersPassUnchanged) {
  Lines pay, exits;
  bridge->PaySDK("order", [&](const std::string& a) { pay.push_back(a); });
  bridge->ExitSDK([&](const std::string& a) { exits.push_back(a); });
  log.clear();
  answer("OnSDKPay", "0_订单_7");
  answer("OnSDKExit", "");
  answer("OnSDKPay", "late");  // nobody asked
  EXPECT_THAT(pay, ElementsAre("0_订单_7"));
  // One empty string, not an empty list: the exit callback did run, and received the empty text as
  // it came.
  EXPECT_THAT(exits, ElementsAre(""));
  EXPECT_THAT(infoLines(), IsEmpty());
}

TEST_F(MarvekSDKManager, UnknownAnswerMethodIsReportedAndChangesNothing) {
  BoolSpy init;
  bridge->InitializeSDK(init.callback());
  log.clear();
  answer("OnSDKInit", "success");
  // Method names are case-sensitive, so this one is as unknown as the shortened name above it.
  answer("onsdkinitialized", "success");
  EXPECT_THAT(init.values, IsEmpty());
  EXPECT_EQ(errorLines().size(), 2u);
  // The pending request has survived both unknown names and still gets its answer.
  answer("OnSDKInitialized", "success");
  EXPECT_THAT(init.values, ElementsAre(true));
}

TEST_F(MarvekSDKManager, ScriptedSdkAnswersInTheFramesAfterTheCall) {
  // Each inner list answers one call, in the order of the calls, and each step in it takes one
  // frame.
  sdk().onCall("initSDK", {{SimulatedSdk::answer("OnSDKInitialized", "error:busy")},
                           {SimulatedSdk::idle(), SimulatedSdk::answer("OnSDKInitialized", "success")}});
  BoolSpy init;
  bridge->InitializeSDK(init.callback());
  driver.step();  // the SDK posts its answer
  EXPECT_THAT(init.values, IsEmpty());
  driver.step();  // the bridge receives it
  EXPECT_THAT(init.values, ElementsAre(false));
  bridge->InitializeSDK(init.callback());
  // One idle frame, one in which the answer is posted, and one in which the bridge receives it.
  driver.steps(3);
  EXPECT_THAT(init.values, ElementsAre(false, true));
  bridge->InitializeSDK(init.callback());  // the script is used up: no answer
  driver.steps(5);
  EXPECT_THAT(init.values, ElementsAre(false, true));
  EXPECT_FALSE(sdk().hasPendingSteps());
}

TEST_F(MarvekSDKManager, OnScreenLogBecomesTheBridgesHook) {
  // The log has to exist before the first operation: adding it installs the hook, and a line
  // written earlier would go to the debug log instead.
  auto* gameLog = driver.scene().createNode("GameLog")->addComponent<FW::GameLog>();
  bridge->InitializeSDK([](bool) {});
  answer("SDKMSG", "来自 SDK");
  // The bridge's own lines carry the prefix and the SDK's message does not, just as with a hook
  // set by hand; each line ends with a line break.
  EXPECT_EQ(gameLog->text(), "SDKManage:开始初始化 SDK\nSDKManage:Android 引用初始化成功\n来自 SDK\n");
  EXPECT_THAT(infoLines(), IsEmpty());
}
