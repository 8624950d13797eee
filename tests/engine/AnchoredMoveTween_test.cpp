#include "engine/ui/AnchoredMoveTween.h"

#include <gtest/gtest.h>

#include "engine/loop/TestDriver.h"

namespace engine {
namespace {

// A rectangle anchored to its parent's upper-left corner, so that its anchored position and
// its local position differ.
RectTransform* cornerRect(TestDriver& d) {
  Node* parent = d.scene().createNode("newplay");
  parent->addComponent<RectTransform>()->setSizeDelta({1000, 1000});
  auto* rt = d.scene().createNode("actiongroup", parent)->addComponent<RectTransform>();
  rt->setAnchors({0, 1}, {0, 1});
  rt->setAnchoredPosition({10, -10});
  return rt;
}

TEST(AnchoredMoveTween, MovesFromWhereTheRectangleIsWhenItStarts) {
  TestDriver d;
  RectTransform* hand = cornerRect(d);
  anchoredMoveTween(d.tweens(), *hand, {110, -60}, 1).setEase(Ease::Linear).setDelay(0.5f);
  d.step(0.25f);
  hand->setAnchoredPosition({0, 0});  // moved during the delay: the tween starts from here
  d.step(0.25f);
  d.step(0.5f);
  EXPECT_EQ(hand->anchoredPosition(), (Vec2{55, -30}));
  EXPECT_EQ(hand->node()->localPosition().xy(), (Vec2{-500 + 55, 500 - 30}));
  d.step(0.75f);
  EXPECT_EQ(hand->anchoredPosition(), (Vec2{110, -60}));
  EXPECT_EQ(d.tweens().count(), 0);
}

TEST(AnchoredMoveTween, EndsQuietlyWhenTheNodeIsGone) {
  TestDriver d;
  RectTransform* hand = cornerRect(d);
  anchoredMoveTween(d.tweens(), *hand, {100, 0}, 1);
  d.step(0.5f);
  hand->node()->destroy();
  d.step(0.5f);
  d.step(0.5f);
  EXPECT_EQ(d.tweens().count(), 0);
}

}  // namespace
}  // namespace engine
