#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

using testui::UiFixture;

// The level list's shape: a 1400 x 2000 scroll area with a masked viewport, and a Content
// stretched across its top whose height the list sets (rows x 420 + 200).
struct LevelList {
  UiFixture ui;
  ScrollRect* scroll;
  RectTransform* content;
  GridLayout* grid;

  explicit LevelList(int count) {
    RectTransform* area = ui.panel(ui.root, "ScrollView1", {1400, 2000});
    scroll = area->node()->addComponent<ScrollRect>();
    area->node()->addComponent<RectMask>();
    content = ui.rect(area->node(), "Content", {0, 0});
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    scroll->setContent(content);
    grid = content->node()->addComponent<GridLayout>();
    grid->placement() = GridPlacement{{400, 400}, {20, 20}, {10, 10, 20, 0}};
    for (int i = 0; i < count; ++i) ui.panel(content->node(), "node" + std::to_string(i), {50, 50});
    const int cols = static_cast<int>(content->width()) / 420;
    const int rows = (count + cols - 1) / cols;
    content->setHeight(static_cast<float>(rows * 420 + 200));
  }
  // A child's centre in the scroll area's space.
  Vec2 centreOf(int i) {
    ui.canvas->arrangeLayouts();
    auto* rt = content->node()->child(i)->getComponent<RectTransform>();
    const Rect w = rt->worldRect();
    const Rect a = scroll->node()->getComponent<RectTransform>()->worldRect();
    // world pixels to design units (scale 0.5), relative to the area's centre
    return {(w.x + w.w / 2 - (a.x + a.w / 2)) * 2, (w.y + w.h / 2 - (a.y + a.h / 2)) * 2};
  }
};

TEST(ScrollRect, GridPlacesTheContentInRowsFromTheTop) {
  LevelList list(36);
  EXPECT_FLOAT_EQ(list.content->width(), 1400);
  EXPECT_FLOAT_EQ(list.content->height(), 5240);
  EXPECT_EQ(list.grid->columns(), 3);
  // Cell 0: 10 in from the left, 20 down from the top of the area (1000 above its centre).
  EXPECT_EQ(list.centreOf(0), (Vec2{-700 + 10 + 200, 1000 - 20 - 200}));
  EXPECT_EQ(list.centreOf(4), (Vec2{-700 + 10 + 420 + 200, 1000 - 20 - 420 - 200}));
  auto* cell = list.content->node()->child(4)->getComponent<RectTransform>();
  EXPECT_EQ(cell->size(), (Vec2{400, 400}));
}

TEST(ScrollRect, HiddenChildrenLeaveNoGap) {
  LevelList list(5);
  list.content->node()->child(1)->setActive(false);
  EXPECT_EQ(list.centreOf(2), (Vec2{-700 + 10 + 420 + 200, 1000 - 220}));
  EXPECT_EQ(list.centreOf(4), (Vec2{-700 + 10 + 200, 1000 - 20 - 420 - 200}));
}

TEST(ScrollRect, NormalisedPositionOneShowsTheTopAndZeroTheBottom) {
  LevelList list(36);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
  list.scroll->setVerticalNormalizedPosition(0);
  // The content's bottom edge lies on the area's bottom edge.
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 5240 - 2000);
  list.scroll->setVerticalNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, (5240 - 2000) / 2.0f);
  list.scroll->setVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 0);
}

TEST(ScrollRect, DraggingIsClampedToTheContent) {
  LevelList list(36);
  UiFixture& ui = list.ui;
  ui.press({0, 0});
  ui.moveTo({0, 400});
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 400);
  ui.moveTo({0, -600});  // down past the top: held at the top
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
  ui.release({0, -600});
  ui.press({0, -900});
  ui.moveTo({0, 900});
  ui.moveTo({0, 900 + 1});
  ui.release({0, 901});
  ui.press({0, -900});
  ui.moveTo({0, 900});
  ui.release({0, 900});
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 0);
}

// Wheel notches over the list move the content kWheelStep per notch (negative: toward the user,
// showing what lies below), clamped as a drag is.
TEST(ScrollRect, TheWheelScrollsTheAreaUnderThePointerByTheDragRules) {
  constexpr float step = ScrollRect::kWheelStep;
  constexpr float bottom = 5240 - 2000;
  struct Case {
    const char* what;
    float startY;     // the content's anchored y before the wheel
    Vec2 pointer;     // design point of the canvas
    float notches;
    float expectedY;
  };
  const Case cases[] = {
      {"down from the top", 0, {0, 0}, -3, 3 * step},
      {"up from the middle", 1000, {0, 0}, 2, 1000 - 2 * step},
      {"up past the top is held at the top", 100, {0, 0}, 5, 0},
      {"down past the bottom is held at the bottom", bottom - 50, {0, 0}, -2, bottom},
      {"over a cell of the content", 0, {-290, 780}, -1, step},
      {"outside the area does nothing", 500, {0, 1300}, -1, 500},
  };
  for (const Case& c : cases) {
    LevelList list(36);
    list.content->setAnchoredPosition({0, c.startY});
    list.ui.wheel(c.pointer, c.notches);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, c.expectedY) << c.what;
  }
}

TEST(ScrollRect, TheWheelKeepsShortContentAtTheTopAndWaitsForADragToEnd) {
  LevelList shortList(2);
  shortList.ui.wheel({0, 0}, -4);
  EXPECT_FLOAT_EQ(shortList.content->anchoredPosition().y, 0);

  LevelList list(36);
  list.ui.press({0, 0});
  list.ui.moveTo({0, 400});
  list.ui.wheel({0, 400}, -2, true);  // the drag holds the content
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 400);
  list.ui.release({0, 400});
  list.ui.wheel({0, 400}, -2);
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 400 + 2 * ScrollRect::kWheelStep);
}

TEST(ScrollRect, ShortContentStaysAtTheTop) {
  LevelList list(2);  // one row: 620 high in a 2000 high area
  list.ui.press({0, 0});
  list.ui.moveTo({0, 300});
  list.ui.release({0, 300});
  EXPECT_FLOAT_EQ(list.content->anchoredPosition().y, 0);
  EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1);
}

}  // namespace
}  // namespace engine
