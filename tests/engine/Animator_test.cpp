/*
 * Moves an Animator on by explicit advance calls and reads the outcome off the nodes it poses. The
 * fixture builds a group with an image below it and three states: a still pose, a one-second clip
 * over several properties, and a short loop that carries only an event. Events reach a receiver on
 * the group and end up in `events`, so a test can check poses and messages alike.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using testui::UiFixture;

// The tutorial hand's shape: a group with a hand image below it.
struct Hand {
  UiFixture ui;
  Animator* animator;
  RectTransform* group;
  Node* hand;
  std::vector<std::string> events;

  Hand() {
    group = ui.rect(ui.root, "actiongroup", {100, 100});
    hand = ui.panel(group->node(), "Imageshou", {50, 50})->node();
    animator = group->node()->addComponent<Animator>();
    // No length and a single key: play alone has to apply it, as no time will pass in it.
    AnimationClip stop{"stop", 0, false, {{"Imageshou", AnimProperty::Active, {{0, {0}}}}}, {}};
    AnimationClip tip{"tip",
                      1.0f,
                      false,
                      {{"", AnimProperty::Scale, {{0, {1, 1, 1}}, {0.5f, {1.5f, 1.5f, 1}}, {1, {1, 1, 1}}}},
                       {"Imageshou", AnimProperty::Active, {{0, {1}}}},
                       {"Imageshou", AnimProperty::Alpha, {{0, {0}}, {1, {1}}}},
                       {"", AnimProperty::AnchoredPosition, {{0, {0, 0}}, {1, {100, -50}}}}},
                      {{1.0f, "ANIEnd", 3}}};
    AnimationClip pulse{"pulse", 0.5f, true, {}, {{0.25f, "ANIEnd", 7}}};
    animator->addState(stop);
    animator->addState(tip);
    animator->addState(pulse);
    // The receiver, as a game component would register it.
    auto* receiver = group->node()->addComponent<testui::Panel>();
    // The lambda keeps `this`, so a Hand must not be moved or copied. The event's int argument
    // arrives as text, 3 as "3".
    receiver->onMessage("ANIEnd", [this](const std::string& arg) { events.push_back(arg); });
  }
};

TEST(Animator, PlayShowsTheFirstPoseAtOnceAndThenAnimates) {
  Hand h;
  h.animator->play("stop");
  EXPECT_FALSE(h.hand->activeSelf());
  h.animator->play("tip");
  EXPECT_TRUE(h.hand->activeSelf());
  // The first alpha key is 0 and shows before any advance.
  EXPECT_FLOAT_EQ(h.hand->getComponent<testui::Panel>()->color().a, 0);
  h.animator->advance(0.5f);
  EXPECT_FLOAT_EQ(h.group->node()->localScale().x, 1.5f);
  EXPECT_EQ(h.group->anchoredPosition(), (Vec2{50, -25}));
  h.animator->advance(0.75f);  // past the end: holds the last pose
  EXPECT_FLOAT_EQ(h.group->node()->localScale().x, 1);
  EXPECT_EQ(h.group->anchoredPosition(), (Vec2{100, -50}));
  EXPECT_FLOAT_EQ(h.animator->stateTime(), 1);
  // One more second past the end must not deliver the event at 1.0 again.
  h.animator->advance(1);
  EXPECT_EQ(h.events, (std::vector<std::string>{"3"}));
}

TEST(Animator, LoopingStateDeliversItsEventEveryLap) {
  Hand h;
  h.animator->play("pulse");
  // Six steps of 0.25 make three laps of 0.5. Steps 1, 3 and 5 land on the event, and step 6 ends
  // a lap, where the time reads 0 again.
  for (int i = 0; i < 6; ++i) h.animator->advance(0.25f);
  EXPECT_EQ(h.events, (std::vector<std::string>{"7", "7", "7"}));
  EXPECT_FLOAT_EQ(h.animator->stateTime(), 0);
}

TEST(Animator, AnUnknownStateIsLoggedAndChangesNothing) {
  Hand h;
  h.animator->play("tip");
  h.animator->advance(0.5f);
  LogCapture log;
  h.animator->play("complete");
  EXPECT_TRUE(log.contains("no state named \"complete\""));
  EXPECT_EQ(h.animator->currentState(), "tip");
  EXPECT_FLOAT_EQ(h.animator->stateTime(), 0.5f);
}

TEST(Animator, ACopyAnimatesItsOwnNodes) {
  Hand h;
  h.animator->play("tip");
  // The copy is never told to play "tip": that it moves on advance shows that the running state
  // was copied too, while its tracks act on its own nodes.
  Node* copy = h.ui.scene.instantiate(*h.group->node());
  auto* copied = copy->getComponent<Animator>();
  copied->advance(0.5f);
  EXPECT_FLOAT_EQ(copy->localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(h.group->node()->localScale().x, 1);
  copied->play("stop");
  EXPECT_FALSE(copy->find("Imageshou")->activeSelf());
  EXPECT_TRUE(h.hand->activeSelf());
}

}  // namespace
}  // namespace engine
