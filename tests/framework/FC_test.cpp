/*
 * Checks how UIFormat fills the handles that a Bindable declares, where FC::log sends its text,
 * and which root FScene keeps. The fixture builds a small node tree under "panel" and remembers
 * the nodes that matter; the binding tests hand UIFormat a fresh Panel and compare its handles
 * with them. The log hook and the FScene root are static and outlive a test, so the tests that set
 * them also put them back.
 */
#include "framework/FC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "framework/FScene.h"

namespace {

struct Label : engine::ComponentOf<Label> {
  static constexpr std::string_view TypeName = "Label";
};
struct FancyLabel : engine::ComponentOf<FancyLabel, Label> {
  static constexpr std::string_view TypeName = "FancyLabel";
};

struct BasePanel : FW::Bindable {
  engine::Handle<engine::Node> frame;
  void declareBindings(FW::BindTable& t) override { t.node("frame", frame); }
};

struct Panel : BasePanel {
  engine::Handle<engine::Node> panel, icon, missing;
  engine::Handle<Label> caption, plain;
  void declareBindings(FW::BindTable& t) override {
    // An override replaces the base version, so without this call "frame" would not be declared
    // and the inherited handle would stay empty.
    BasePanel::declareBindings(t);
    t.node("panel", panel);
    t.node("icon", icon);
    t.node("missing", missing);
    t.component("caption", caption);
    t.component("plain", plain);
  }
};

class UIFormatTest : public ::testing::Test {
 protected:
  // panel
  //   a
  //     icon (inactive)        <- first "icon" in pre-order
  //   caption [FancyLabel]
  //   icon
  //   plain                    (no Label)
  //   frame
  void SetUp() override {
    root = scene.createNode("panel");
    engine::Node* a = scene.createNode("a", root);
    deepIcon = scene.createNode("icon", a);
    deepIcon->setActive(false);
    caption = scene.createNode("caption", root);
    fancy = caption->addComponent<FancyLabel>();
    scene.createNode("icon", root);
    scene.createNode("plain", root);
    frame = scene.createNode("frame", root);
  }
  engine::Scene scene;
  engine::Node *root, *deepIcon, *caption, *frame;
  FancyLabel* fancy;
};

TEST_F(UIFormatTest, BindsByExactNameInPreOrderIncludingInactiveNodes) {
  Panel p;
  FW::FC::UIFormat(p, root);
  EXPECT_EQ(p.panel.get(), root);      // the object itself comes first
  EXPECT_EQ(p.icon.get(), deepIcon);   // the earlier one in pre-order, though inactive
  EXPECT_EQ(p.caption.get(), fancy);   // a component of a derived type counts
  EXPECT_EQ(p.frame.get(), frame);     // inherited members are bound too
}

TEST_F(UIFormatTest, AMissingNodeKeepsTheMemberAndAMissingComponentWritesNull) {
  // Both handles start out aimed outside the tree, which lets the two outcomes be told apart: a
  // name that is not found leaves its handle alone, while a node found without the component
  // overwrites the handle with null.
  engine::Node* elsewhere = scene.createNode("elsewhere");
  Panel p;
  p.missing = elsewhere->handle();
  p.plain = engine::Handle<Label>(elsewhere->addComponent<Label>());
  engine::LogCapture log;
  FW::FC::UIFormat(p, root);
  EXPECT_EQ(p.missing.get(), elsewhere);
  EXPECT_EQ(p.plain.get(), nullptr);
  // The template's fault is named once: the node, and the component it lacks.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "binding: node \"panel/plain\" has no Label; the member is set to null");
}

TEST_F(UIFormatTest, NamesAreCaseSensitive) {
  // The binding asks for "panel", so after this rename no node in the tree matches.
  root->setName("Panel");
  Panel p;
  FW::FC::UIFormat(p, root);
  EXPECT_EQ(p.panel.get(), nullptr);
}

TEST_F(UIFormatTest, ANullObjectBindsNothing) {
  Panel p;
  FW::FC::UIFormat(p, nullptr);
  EXPECT_FALSE(p.frame);
}

TEST(FCLog, GoesToTheHookWhenOneIsInstalledElseToTheDebugLog) {
  engine::LogCapture log;
  std::vector<std::string> hooked;
  FW::FC::log("开始游戏HotFix");
  // The lambda refers to the local vector, so the static hook must be cleared before the test
  // returns.
  FW::FC::showlog = [&](const std::string& text) { hooked.push_back(text); };
  FW::FC::log("second");
  FW::FC::showlog = nullptr;
  // One line, not two: "second" went to the hook instead of the debug log.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log.lines()[0].text, "开始游戏HotFix");
  EXPECT_EQ(hooked, (std::vector<std::string>{"second"}));
}

TEST(FScene, KeepsTheFirstRoot) {
  engine::Scene scene;
  // A root left by an earlier test would make the first init below count as the second.
  FW::FScene::reset();
  engine::Node* first = scene.createNode("first");
  FW::FScene::init(first);
  FW::FScene::init(scene.createNode("second"));
  EXPECT_EQ(FW::FScene::root(), first);
  FW::FScene::reset();
}

}  // namespace
