/*
 * Sends presses, moves and releases through the canvas's router and checks which buttons report a
 * click. Positions are design points around the screen centre, and ClickLog collects names in
 * click order, so one comparison covers a whole sequence of taps. Draw order, masks and the
 * raycast flag decide which target a press picks. The release then decides whether it was a click,
 * which hiding the target, releasing elsewhere or dragging a scroll area prevents.
 */
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
namespace {

using testui::UiFixture;

// Buttons that write their name into a shared list when clicked.
struct ClickLog {
  std::vector<std::string> clicks;
  Button* button(UiFixture& ui, Node* parent, const std::string& name, Vec2 size, Vec2 at = {0, 0}) {
    RectTransform* rt = ui.panel(parent, name, size, at);
    auto* b = rt->node()->addComponent<Button>();
    // The listener copies the name but keeps the log by address, so the log has to outlive the
    // last tap on the ui.
    b->onClick.addListener([this, name] { clicks.push_back(name); });
    return b;
  }
};

TEST(PointerRouter, TheTopmostTargetInDrawOrderGetsTheClick) {
  UiFixture ui;
  ClickLog log;
  Button* under = log.button(ui, ui.root, "under", {400, 400});
  log.button(ui, ui.root, "over", {200, 200}, {100, 0});
  ui.tap({150, 0});   // both: the later sibling draws on top
  ui.tap({-150, 0});  // only the lower one
  // The later sibling is drawn last: at index 1 under covers over, and the tap at the same point
  // changes hands.
  under->node()->setSiblingIndex(1);
  ui.tap({150, 0});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"over", "under", "under"}));
}

TEST(PointerRouter, HiddenOrPassThroughGraphicsDoNotCatchPresses) {
  UiFixture ui;
  ClickLog log;
  log.button(ui, ui.root, "under", {400, 400});
  Button* over = log.button(ui, ui.root, "over", {400, 400});
  over->node()->setActive(false);
  ui.tap({0, 0});
  over->node()->setActive(true);
  over->node()->getComponent<testui::Panel>()->setRaycastTarget(false);
  ui.tap({0, 0});
  // A pass-through graphic over a parent button: the press reaches the parent through it.
  RectTransform* decor = ui.panel(over->node(), "icon", {100, 100});
  // The icon is no button itself; its hit goes up to its parent, so over clicks although its own
  // graphic lets presses through.
  ui.tap({0, 0});
  decor->node()->getComponent<testui::Panel>()->setRaycastTarget(false);
  // With the icon passed through too, nothing in over can be hit and the press falls to under.
  ui.tap({0, 0});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"under", "under", "over", "under"}));
}

TEST(PointerRouter, AClickNeedsPressAndReleaseOnTheSameWidget) {
  UiFixture ui;
  ClickLog log;
  log.button(ui, ui.root, "a", {200, 200}, {-300, 0});
  log.button(ui, ui.root, "b", {200, 200}, {300, 0});
  ui.press({-300, 0});
  ui.moveTo({300, 0});
  ui.release({300, 0});
  EXPECT_TRUE(log.clicks.empty());
  // Leaving and coming back before the release still clicks.
  ui.press({-300, 0});
  ui.moveTo({300, 0});
  ui.moveTo({-300, 10});
  ui.release({-300, 10});
  // A press on empty space clicks nothing when released on a button.
  ui.press({0, 900});
  ui.release({300, 0});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"a"}));
}

TEST(PointerRouter, ANonInteractableButtonNeitherClicksNorTints) {
  UiFixture ui;
  ClickLog log;
  Button* b = log.button(ui, ui.root, "b", {200, 200});
  auto* graphic = b->node()->getComponent<testui::Panel>();
  ui.press({0, 0});
  EXPECT_EQ(graphic->transitionTint(), b->colors().pressed);
  ui.release({0, 0});
  EXPECT_EQ(graphic->transitionTint(), b->colors().normal);
  b->setInteractable(false);
  EXPECT_EQ(graphic->transitionTint(), b->colors().disabled);
  ui.press({0, 0});
  EXPECT_EQ(graphic->transitionTint(), b->colors().disabled);
  ui.release({0, 0});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"b"}));
}

TEST(PointerRouter, AButtonHiddenDuringThePressDoesNotClick) {
  UiFixture ui;
  ClickLog log;
  Button* b = log.button(ui, ui.root, "b", {200, 200});
  ui.press({0, 0});
  b->node()->setActive(false);
  ui.release({0, 0});
  // The button comes back only after the release, and that does not revive the earlier press.
  b->node()->setActive(true);
  ui.press({0, 0});
  b->node()->destroy();
  // Destroying is deferred; flushing it here removes the node while the press is still held, so
  // the release must cope with a target that is gone.
  ui.scene.flushDestroyed();
  ui.release({0, 0});
  EXPECT_TRUE(log.clicks.empty());
}

TEST(PointerRouter, AMaskClipsPressesToItsRectangle) {
  UiFixture ui;
  ClickLog log;
  RectTransform* viewport = ui.rect(ui.root, "Viewport", {400, 400});
  viewport->node()->addComponent<RectMask>();
  log.button(ui, viewport->node(), "inside", {200, 200});
  log.button(ui, viewport->node(), "outside", {200, 200}, {0, 500});
  ui.tap({0, 0});
  // The second button spans y from 400 to 600 while the mask ends at 200, so this tap meets
  // nothing.
  ui.tap({0, 500});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"inside"}));
}

TEST(PointerRouter, DraggingAScrollAreaOverAButtonScrollsInsteadOfClicking) {
  UiFixture ui;
  ClickLog log;
  RectTransform* scroll = ui.panel(ui.root, "ScrollView1", {1000, 1000});
  auto* sr = scroll->node()->addComponent<ScrollRect>();
  RectTransform* content = ui.rect(scroll->node(), "Content", {0, 3000});
  content->setAnchors({0, 1}, {1, 1});
  content->setPivot({0.5f, 1});
  sr->setContent(content);
  Button* item = log.button(ui, content->node(), "item", {300, 300}, {0, -200});
  // Moving the anchors makes -200 count from the content's top edge; that edge is at 500, so the
  // item's centre is at 300, where the presses land.
  item->node()->getComponent<RectTransform>()->setAnchors({0.5f, 1}, {0.5f, 1});  // 200 below the top
  ui.press({0, 300});
  ui.moveTo({0, 304});  // below the drag threshold: still a tap
  ui.release({0, 304});
  ui.press({0, 300});
  ui.moveTo({0, 500});  // 100 screen pixels: a drag
  ui.release({0, 500});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"item"}));
  // The content follows in design units, 200 for the 100 screen pixels.
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
}

TEST(PointerRouter, APressAndReleaseWithinOneFrameIsATap) {
  UiFixture ui;
  ClickLog log;
  log.button(ui, ui.root, "b", {200, 200});
  ui.tap({0, 0});
  EXPECT_EQ(log.clicks, (std::vector<std::string>{"b"}));
  EXPECT_FALSE(ui.canvas->router().isPressing());
}

}  // namespace
}  // namespace engine
