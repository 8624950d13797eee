#include "game/screens/Ctrl_Loading.h"

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/screens/Ctrl_Home.h"
#include "game/screens/ViewRegister.h"

namespace {

using hotfix::Ctrl_Home;
using hotfix::Ctrl_Loading;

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
  const auto& views = FW::FView::views();
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].get(), loading);
  EXPECT_EQ(views[1].get(), home);
  EXPECT_EQ(loading->layer, 3);
  EXPECT_EQ(loading->template_, "ViewLoading");
  EXPECT_EQ(home->layer, 3);
  EXPECT_EQ(home->template_, "ViewHome");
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

}  // namespace
