/*
 * Checks the GameLog component, which takes over FC::log as soon as it is added to a node,
 * collects the lines and shows them in a Text label. The hooks it installs are static, so each
 * test ends by clearing them, before its scene and the component are gone.
 */
#include "framework/GameLog.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace {

class GameLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    label = scene.createNode("log")->addComponent<engine::Text>();
    gameLog = scene.createNode("GameLog")->addComponent<FW::GameLog>();
    gameLog->log = engine::Handle<engine::Text>(label);
  }
  void TearDown() override {
    FW::FC::showlog = nullptr;
    FW::GameLog::bridgeShowlog = nullptr;
  }
  engine::Scene scene;
  engine::Text* label = nullptr;
  FW::GameLog* gameLog = nullptr;
};

TEST_F(GameLogTest, TakesOverFcLogFromTheDebugLog) {
  engine::LogCapture debugLog;
  FW::FC::log("开始游戏HotFix");
  EXPECT_EQ(label->text(), "开始游戏HotFix\n");
  EXPECT_TRUE(debugLog.lines().empty());
}

TEST_F(GameLogTest, SixteenLinesAtMostThenStartsOverWithTheNewest) {
  // The line count restarts instead of scrolling: message 16 fills the text, 17 empties it and
  // stands alone, 32 fills it again and 33 starts over.
  struct Step {
    int messages;  // total written so far
    int lines;     // lines shown afterwards
  };
  int written = 0;
  for (Step s : {Step{1, 1}, Step{16, 16}, Step{17, 1}, Step{32, 16}, Step{33, 1}}) {
    while (written < s.messages) FW::FC::log("m" + std::to_string(++written));
    EXPECT_EQ(gameLog->lineCount(), s.lines) << s.messages;
  }
  EXPECT_EQ(label->text(), "m33\n");
}

TEST_F(GameLogTest, WithoutALabelItKeepsCollecting) {
  // The text is kept in the component, so losing the label costs only the display.
  gameLog->log.reset();
  FW::FC::log("a");
  FW::FC::log("b");
  EXPECT_EQ(gameLog->text(), "a\nb\n");
  EXPECT_EQ(label->text(), "");
}

TEST(GameLog, AlsoInstallsItselfAsTheBridgeHook) {
  FW::FC::LogHook bridgeHook;
  // Must be set before the component is added, because adding it is what fills the hook.
  FW::GameLog::bridgeShowlog = &bridgeHook;
  engine::Scene scene;
  auto* g = scene.createNode("GameLog")->addComponent<FW::GameLog>();
  ASSERT_TRUE(bridgeHook);
  bridgeHook("SDKManage:init");
  EXPECT_EQ(g->text(), "SDKManage:init\n");
  FW::FC::showlog = nullptr;
  FW::GameLog::bridgeShowlog = nullptr;
}

}  // namespace
