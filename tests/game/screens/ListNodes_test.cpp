// The folder and page-dot nodes of a paged level browser, and the stamina bar, each bound to a
// small node tree of their own and driven by calling their handlers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/loop/TestDriver.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FC.h"
#include "framework/FSound.h"
#include "framework/GlobalEventSystem.h"
#include "game/data/Game_AD_Event.h"
#include "game/data/TiliManage.h"
#include "game/screens/Ctrl_LevelFolder.h"
#include "game/screens/Ctrl_LevelPoint.h"
#include "game/screens/Ctrl_Tili.h"
#include "tests/common/FakeRes.h"

namespace {

using namespace hotfix;

// Sound, events, resources and the stamina record are all global, so this fixture resets them
// before and after each test. The node tree belongs to the driver and is new every time.
class ListNodesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioSystem::install(std::make_unique<engine::SilentAudioBackend>());
    FW::FSound::reset();
    FW::GlobalEventSystem::ClearAll();
    root = driver.scene().createNode("Root");
    // The sound system needs a node to live on, so the root is created first.
    FW::FSound::init(root);
    auto fake = std::make_unique<fwtest::FakeRes>(driver.scene());
    fake->addClip("ui_button", 0.1f);
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::move(fake);
    TiliManage::tili = {};
  }
  void TearDown() override {
    // The fake provider was made with the driver's scene, so it is let go here, while the driver
    // still exists.
    FW::FC::Res = std::move(previousRes);
    FW::FSound::reset();
    FW::GlobalEventSystem::ClearAll();
    TiliManage::tili = {};
  }
  // Adds a child with a RectTransform and then the wanted component, and returns that component.
  // The name matters, as the classes under test look up their children by it.
  template <class C>
  C* child(engine::Node* parent, const char* name) {
    engine::Node* n = driver.scene().createNode(name, parent);
    n->addComponent<engine::RectTransform>();
    return n->addComponent<C>();
  }
  std::size_t sounds() const { return FW::FSound::effects().size(); }

  engine::TestDriver driver;
  engine::Node* root = nullptr;
  std::unique_ptr<FW::IRes> previousRes;
};

TEST_F(ListNodesTest, FolderAndDotReportTheirIndexAndPlayTheButtonSound) {
  engine::Node* folderGo = driver.scene().createNode("folder", root);
  // The button has to be in the tree before init, which connects the handler to it.
  auto* folderButton = child<engine::Button>(folderGo, "Button1");
  Ctrl_LevelFolder folder;
  folder.init(folderGo);
  engine::Node* dotGo = driver.scene().createNode("dot", root);
  auto* dotButton = child<engine::Button>(dotGo, "Button1");
  Ctrl_LevelPoint dot;
  dot.init(dotGo);

  // Without a callback a tap only plays the sound.
  folderButton->onClick.invoke();
  dotButton->onClick.invoke();
  EXPECT_EQ(sounds(), 2u);

  std::vector<int> taps;
  // The index and the callback are set after init, so a tap must read them when it happens.
  folder.index = 4;
  folder.action = [&](int i) { taps.push_back(i); };
  dot.index = 2;
  // The added 10 tells the dot's report from the folder's: index 2 arrives as 12.
  dot.action = [&](int i) { taps.push_back(10 + i); };
  folderButton->onClick.invoke();
  dotButton->onClick.invoke();
  EXPECT_EQ(taps, (std::vector<int>{4, 12}));
  EXPECT_EQ(sounds(), 4u);
  EXPECT_EQ(FW::FSound::effects().back().clipname, "ui_button");
}

TEST_F(ListNodesTest, TheDotShowsExactlyOneIconForThePage) {
  engine::Node* dotGo = driver.scene().createNode("dot", root);
  auto* current = child<engine::Image>(dotGo, "Imageicon1");
  auto* other = child<engine::Image>(dotGo, "Imageicon2");
  Ctrl_LevelPoint dot;
  dot.init(dotGo);
  dot.index = 3;
  // Starts on the dot's own page, tries one before and one after it, then returns, so the icons
  // must switch both ways.
  for (int page : {3, 0, 4, 3}) {
    dot.setindex(page);
    EXPECT_EQ(current->node()->activeSelf(), page == 3) << page;
    EXPECT_EQ(other->node()->activeSelf(), page != 3) << page;
  }
}

class StaminaBarTest : public ListNodesTest {
 protected:
  void SetUp() override {
    // Runs first because it creates the root that the nodes below hang from.
    ListNodesTest::SetUp();
    top = driver.scene().createNode("TopGroup", root);
    child<engine::Button>(top, "ButtonTili");
    text = child<engine::Text>(top, "TextTili");
    unlimited = child<engine::Button>(top, "ButtonWXTili");
  }
  engine::Node* top = nullptr;
  engine::Text* text = nullptr;
  engine::Button* unlimited = nullptr;
};

TEST_F(StaminaBarTest, ShowsTheCountOrINF) {
  Ctrl_Tili bar(top);
  struct Case {
    int tili, maxtili;
    bool haswx;
    const char* text;
    engine::Color color;
  };
  // Stamina above the maximum is shown as it is, "7 / 3". Unlimited stamina replaces the numbers
  // with INF, changes the colour and hides the ButtonWXTili node.
  for (Case c : {Case{3, 3, false, "3 / 3", {1, 1, 1, 1}}, Case{0, 3, false, "0 / 3", {1, 1, 1, 1}},
                 Case{7, 3, false, "7 / 3", {1, 1, 1, 1}}, Case{2, 3, true, "INF", Ctrl_Tili::kUnlimitedColor}}) {
    TiliManage::tili.tili = c.tili;
    TiliManage::tili.maxtili = c.maxtili;
    TiliManage::tili.haswx = c.haswx;
    bar.changeValue();
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(text->color(), c.color) << c.text;
    EXPECT_EQ(unlimited->node()->activeSelf(), !c.haswx) << c.text;
  }
  EXPECT_EQ(Ctrl_Tili::kUnlimitedColor, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
}

TEST_F(StaminaBarTest, RefreshesOnceMoreThanASecondHasGathered) {
  Ctrl_Tili bar(top);
  bar.changeValue();
  // The record changes without any event, so the text stays at the old value until the timer
  // refreshes it.
  TiliManage::tili.tili = 1;
  bar.Update(0.6f);
  EXPECT_EQ(text->text(), "3 / 3");
  bar.Update(0.6f);
  EXPECT_EQ(text->text(), "1 / 3") << "refreshed at 1.2 s";
  // The timer goes back to 0, not to the 0.2 s left over from 1.2 s.
  EXPECT_EQ(bar.runtime, 0.0f) << "the excess is dropped";
  TiliManage::tili.tili = 2;
  // Two halves add up to exactly 1 in floating point, so this meets the limit itself without
  // rounding. A kept remainder of 0.2 s would already have caused a refresh here.
  bar.Update(0.5f);
  bar.Update(0.5f);
  EXPECT_EQ(text->text(), "1 / 3") << "exactly 1 s is not more than a second";
  bar.Update(0.01f);
  EXPECT_EQ(text->text(), "2 / 3");
}

TEST_F(StaminaBarTest, EverySuccessfulStaminaAdvertRefreshesEveryBar) {
  // Held by pointer so that it can be destroyed in the middle of the test. Both bars write to the
  // same text node.
  auto a = std::make_unique<Ctrl_Tili>(top);
  Ctrl_Tili b(top);
  a->changeValue();
  TiliManage::tili.tili = 5;
  // A failed stamina advert, then two successful adverts of other types: success and type must
  // both match for a refresh.
  for (Game_AD_Event e : {Game_AD_Event(false, Game_AD_Type::tili, ""), Game_AD_Event(true, Game_AD_Type::tishi, ""),
                          Game_AD_Event(true, Game_AD_Type::time, "")}) {
    FW::GlobalEventSystem::Trigger(e);
    EXPECT_EQ(text->text(), "3 / 3") << "other adverts and failures change nothing";
  }
  FW::GlobalEventSystem::Trigger(Game_AD_Event(true, Game_AD_Type::tili, ""));
  EXPECT_EQ(text->text(), "5 / 3");
  // The shared text can't show whether one bar or both reacted, so the number of handlers is
  // checked. SetUp cleared all earlier ones, which makes the count exact.
  EXPECT_EQ(FW::GlobalEventSystem::handlerCount<Game_AD_Event>(), 2u);
  // Destroying a bar must remove its handler, or a later event would call into a bar that no
  // longer exists.
  a.reset();
  EXPECT_EQ(FW::GlobalEventSystem::handlerCount<Game_AD_Event>(), 1u) << "a bar that is gone is no longer called";
}

}  // namespace
