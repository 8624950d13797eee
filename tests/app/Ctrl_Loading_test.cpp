#include "game/screens/Ctrl_Loading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "framework/TypeName.h"
#include "engine/platform/Log.h"
#include "sdk/MarvekSDKManager.h"
#include "tests/common/AsAndroid.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/ViewRegister.h"

namespace {

using hotfix::Ctrl_Home;
using hotfix::Ctrl_Loading;
using testsupport::SimulatedSdk;

class CtrlLoadingTest : public apptest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    hotfix::ViewRegister::register_();
    FW::FView::open<Ctrl_Loading>();
    loading = FW::FView::getView<Ctrl_Loading>();
    home = FW::FView::getView<Ctrl_Home>();
  }
  Ctrl_Loading* loading = nullptr;
  Ctrl_Home* home = nullptr;
};

TEST_F(CtrlLoadingTest, RegistersTheViewsInTableOrder) {
  struct Row {
    const char* view;
    const char* templateName;
    int layer;
  };
  const std::vector<Row> table = {
      {"Ctrl_Loading", "ViewLoading", 3},
      {"Ctrl_Home", "ViewHome", 3},
      {"Ctrl_Bag", "ViewBag", 4},
      {"Ctrl_Level", "ViewLevel", 4},
      {"Ctrl_Game", "ViewGame", 6},
      {"Ctrl_Setting", "ViewSetting", 8},
      {"Ctrl_LevelTip", "ViewLevelTip", 5},
      {"Ctrl_GameTip", "ViewGameTip", 7},
      {"Ctrl_SaveImage", "ViewSaveImage", 7},
      {"Ctrl_TipZengjiashijian", "ViewTipZengjiashijian", 7},
      {"Ctrl_TipXiufushibai", "ViewTipXiufushibai", 7},
      {"Ctrl_TipWuxiantili", "ViewTipWuxiantili", 7},
      {"Ctrl_TipJiesuoguanqia", "ViewTipJiesuoguanqia", 7},
      {"Ctrl_TipHuodetishi", "ViewTipHuodetishi", 7},
  };
  // Every view is registered once, in the table's order.
  std::size_t row = 0;
  std::vector<std::string> seen;
  for (const auto& v : FW::FView::views()) {
    const std::string name = FW::simpleName(typeid(*v));
    while (row < table.size() && name != table[row].view) ++row;
    ASSERT_LT(row, table.size()) << name << " is out of the table's order (after " << ::testing::PrintToString(seen) << ")";
    EXPECT_EQ(v->template_, table[row].templateName) << name;
    EXPECT_EQ(v->layer, table[row].layer) << name;
    EXPECT_FALSE(v->isOpen() && name != "Ctrl_Loading") << name << " is opened at registration";
    seen.push_back(name);
    ++row;
  }
  EXPECT_EQ(seen.size(), table.size()) << ::testing::PrintToString(seen);
  EXPECT_EQ(FW::FView::views()[0].get(), loading);
  EXPECT_EQ(FW::FView::views()[1].get(), home);
}

TEST_F(CtrlLoadingTest, OnTheDesktopTheHomeViewOpensOnceMoreThanOneSecondHasGathered) {
  EXPECT_EQ(loading->Textmsg->text(), "");
  EXPECT_EQ(loading->loadingmode, 0);
  // Frames of 0.25 s: after four the countdown stands at exactly 0, which still waits.
  for (int i = 0; i < 4; ++i) FW::FView::run(0.25f);
  EXPECT_TRUE(loading->isOpen());
  EXPECT_FALSE(home->isOpen());
  FW::FView::run(0.25f);
  EXPECT_FALSE(loading->isOpen());
  EXPECT_TRUE(home->isOpen());
  EXPECT_EQ(loading->state, -1);
  EXPECT_EQ(loading->timeout, Ctrl_Loading::kFinished);
}

TEST_F(CtrlLoadingTest, AFailedLoginShowsTheRetryTextAndASuccessEntersAtOnce) {
  loading->LoginSDKCallBack(false);
  EXPECT_EQ(loading->Textmsg->text(), "登录失败，准备重新登录");
  EXPECT_EQ(loading->state, 2);
  EXPECT_EQ(loading->timeout, 3);
  FW::FView::run(1);
  loading->LoginSDKCallBack(true);  // while the retry countdown runs
  EXPECT_TRUE(home->isOpen());
  EXPECT_FALSE(loading->isOpen());
  // The closed view gets no more ticks, so its countdown never fires.
  FW::FView::run(5);
  EXPECT_EQ(loading->state, 2);
}


// The Android build: the loading view logs in through the SDK bridge, on a simulated SDK.
class CtrlLoadingAndroidTest : public apptest::ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    driver.scene().createNode(std::string(sdk::MarvekSDKManager::ObjectName))->addComponent<sdk::MarvekSDKManager>();
    hotfix::ViewRegister::register_();
    loading = FW::FView::getView<Ctrl_Loading>();
    home = FW::FView::getView<Ctrl_Home>();
  }
  SimulatedSdk& sdk() { return android.sdk(); }
  // One frame as the game runs it: the SDK's answers arrive, then the views tick.
  void frame(float dt) {
    driver.step(dt);
    FW::FView::run(dt);
  }
  int loginCalls() const {
    int n = 0;
    for (const auto& call : android.sdk().calls()) n += call.method == "LoginSDK";
    return n;
  }

  testsupport::AsAndroid android{std::string(sdk::MarvekSDKManager::ObjectName)};
  engine::LogCapture log;
  Ctrl_Loading* loading = nullptr;
  Ctrl_Home* home = nullptr;
};

TEST_F(CtrlLoadingAndroidTest, LoginFailsTwiceIsAskedAgainAfterThreeSecondsEachTimeThenEnters) {
  sdk().onCall("LoginSDK", {{SimulatedSdk::answer("OnSDKLogin", "1_网络错误")},
                            {SimulatedSdk::answer("OnSDKLogin", "1_网络错误")},
                            {SimulatedSdk::answer("OnSDKLogin", "0_u1_sign_1700000000_f")}});
  FW::FView::open<Ctrl_Loading>();
  EXPECT_EQ(loading->loadingmode, 1);
  EXPECT_EQ(loading->state, -1);
  EXPECT_EQ(loginCalls(), 1);
  for (int failure = 1; failure <= 2; ++failure) {
    SCOPED_TRACE(failure);
    frame(0.25f);  // the SDK answers
    frame(0.25f);  // the bridge receives the failure; the countdown starts in this frame
    EXPECT_EQ(loading->Textmsg->text(), "登录失败，准备重新登录");
    EXPECT_EQ(loading->state, 2);
    // 3 s of frame time, counted from the failure's frame, still wait: the end must fall below 0.
    for (int i = 0; i < 11; ++i) frame(0.25f);
    EXPECT_EQ(loginCalls(), failure);
    frame(0.25f);
    EXPECT_EQ(loginCalls(), failure + 1);
    EXPECT_EQ(sdk().calls().back().arguments, std::vector<std::string>{"1_网络错误"})
        << "the latest answer goes back with the new login";
  }
  frame(0.25f);
  EXPECT_FALSE(home->isOpen());
  frame(0.25f);
  EXPECT_TRUE(home->isOpen());
  EXPECT_FALSE(loading->isOpen());
  frame(10);
  EXPECT_EQ(loginCalls(), 3);
}

TEST_F(CtrlLoadingAndroidTest, AnEmptyAnswerToARetriedLoginFailsAgainAndIsRetried) {
  sdk().onCall("LoginSDK", {{SimulatedSdk::answer("OnSDKLogin", "1_网络错误")},
                            {SimulatedSdk::answer("OnSDKLogin", "")},
                            {SimulatedSdk::answer("OnSDKLogin", "0_u1_sign_1700000000_f")}});
  FW::FView::open<Ctrl_Loading>();
  for (int i = 0; i < 16; ++i) frame(0.25f);  // the failure, then 3 s of countdown
  ASSERT_EQ(loginCalls(), 2);
  for (int i = 0; i < 16; ++i) frame(0.25f);  // the empty answer repeats the failure
  EXPECT_EQ(loginCalls(), 3) << "the view does not wait for ever after an empty answer";
  for (int i = 0; i < 4; ++i) frame(0.25f);
  EXPECT_TRUE(home->isOpen());
}

TEST_F(CtrlLoadingAndroidTest, ASuccessDuringTheRetryCountdownEntersAtOnce) {
  sdk().onCall("LoginSDK", {{SimulatedSdk::answer("OnSDKLogin", "1_请稍候"), SimulatedSdk::idle(),
                             SimulatedSdk::answer("OnSDKLogin", "0_u1_sign_1700000000_f")}});
  FW::FView::open<Ctrl_Loading>();
  frame(0.25f);  // the SDK answers the failure
  frame(0.25f);  // the view receives it and counts down
  EXPECT_EQ(loading->state, 2);
  EXPECT_EQ(loading->Textmsg->text(), "登录失败，准备重新登录");
  frame(0.25f);
  frame(0.25f);  // the success of the same login arrives
  EXPECT_TRUE(home->isOpen());
  EXPECT_FALSE(loading->isOpen());
  frame(10);
  EXPECT_EQ(loginCalls(), 1) << "the closed view's countdown never fires";
}

TEST_F(CtrlLoadingAndroidTest, WithoutAnswerTheViewWaits) {
  FW::FView::open<Ctrl_Loading>();
  for (int i = 0; i < 100; ++i) frame(0.5f);
  EXPECT_TRUE(loading->isOpen());
  EXPECT_EQ(loginCalls(), 1);
  // An answer for a login nobody asked for, and malformed ones, change nothing.
  sdk().post("OnSDKLogin", "");
  sdk().post("OnSDKLogin", "7_x");
  frame(0.5f);
  EXPECT_TRUE(loading->isOpen());
  EXPECT_EQ(loading->state, -1);
}

}  // namespace
