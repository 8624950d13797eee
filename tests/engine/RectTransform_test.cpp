#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace engine {
namespace {

using testui::UiFixture;

TEST(RectTransform, StretchedWidthIsExactRightAfterReparentAndResize) {
  UiFixture ui;
  // A parked view: Root > ScrollView1 (stretched, 50 in from each side) > Content (stretched
  // across the top), sized small while parked.
  Scene& s = ui.scene;
  Node* parking = s.createNode("layer_0");
  auto* root = parking->addComponent<RectTransform>();
  root->setSizeDelta({600, 300});
  RectTransform* view = ui.rect(parking, "ViewLevel", {600, 300});
  RectTransform* scroll = ui.rect(view->node(), "ScrollView1", {0, 0});
  scroll->setAnchors({0, 0}, {1, 1});
  scroll->setOffsets({50, 50}, {-50, -50});
  RectTransform* content = ui.rect(scroll->node(), "Content", {0, 200});
  content->setAnchors({0, 1}, {1, 1});
  content->setPivot({0.5f, 1});
  EXPECT_FLOAT_EQ(content->width(), 500);

  // Open: re-parent under a layer keeping world placement, then fill the area.
  RectTransform* layer = ui.rect(ui.root, "layer_4", {1500, 3000});
  view->node()->setParent(layer->node(), KeepPlacement::World);
  view->node()->setLocalPosition({0, 0, 0});
  view->setSize({1500, 3000});
  EXPECT_FLOAT_EQ(content->width(), 1400);
  EXPECT_FLOAT_EQ(content->height(), 200);
  // The content's top edge sits at the scroll area's top edge in world space too.
  EXPECT_FLOAT_EQ(content->worldRect().y + content->worldRect().h, scroll->worldRect().y + scroll->worldRect().h);
}

TEST(RectTransform, CornerAnchoredChildFollowsItsParentsResize) {
  UiFixture ui;
  RectTransform* parent = ui.rect(ui.root, "Parent", {400, 200});
  RectTransform* child = ui.rect(parent->node(), "Badge", {40, 40});
  child->setAnchors({1, 1}, {1, 1});
  child->setPivot({1, 1});
  child->setAnchoredPosition({-10, -10});
  EXPECT_EQ(child->node()->localPosition().xy(), (Vec2{190, 90}));
  parent->setSize({1000, 600});
  child->syncPlacement();
  EXPECT_EQ(child->node()->localPosition().xy(), (Vec2{490, 290}));
  EXPECT_EQ(child->anchoredPosition(), (Vec2{-10, -10}));
}

TEST(RectTransform, LocalPositionSetDirectlyBecomesTheAnchoredPosition) {
  UiFixture ui;
  RectTransform* parent = ui.rect(ui.root, "Parent", {400, 200});
  RectTransform* child = ui.rect(parent->node(), "Label", {40, 40});
  child->setAnchors({0, 0}, {0, 0});  // lower-left corner of the parent: (-200, -100)
  child->node()->setLocalPosition({-110, 110, 5});
  EXPECT_EQ(child->anchoredPosition(), (Vec2{90, 210}));
  // The local z stays the node's own.
  child->setAnchoredPosition({0, 0});
  EXPECT_EQ(child->node()->localPosition(), (Vec3{-200, -100, 5}));
}

TEST(RectTransform, AddedToAPlacedNodeKeepsItWhereItIs) {
  UiFixture ui;
  Node* n = ui.scene.createNode("Placed", ui.root);
  n->setLocalPosition({30, 40, 0});
  auto* rt = n->addComponent<RectTransform>();
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{30, 40}));
  rt->setSizeDelta({10, 10});
  EXPECT_EQ(n->localPosition().xy(), (Vec2{30, 40}));
}

TEST(RectTransform, ScreenPointsConvertToLocalPointsOfNestedRectangles) {
  UiFixture ui;
  RectTransform* a = ui.rect(ui.root, "A", {600, 600}, {200, 100});
  RectTransform* b = ui.rect(a->node(), "B", {100, 100}, {-100, 50});
  b->node()->setLocalScale({2, 2, 1});
  struct Case {
    Vec2 design;  // a point of the canvas, centre origin
    Vec2 local;   // the same point in B's space
  };
  const Case cases[] = {{{100, 150}, {0, 0}}, {{300, 250}, {100, 50}}, {{0, 0}, {-50, -75}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.design.x << "," << c.design.y);
    auto local = ui.canvas->screenToLocal(*b, ui.screenOf(c.design));
    ASSERT_TRUE(local);
    EXPECT_FLOAT_EQ(local->x, c.local.x);
    EXPECT_FLOAT_EQ(local->y, c.local.y);
  }
}

}  // namespace
}  // namespace engine
