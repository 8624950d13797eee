#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/gfx/FrameRenderer.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(Canvas, FitsTheDesignBoxToTheScreen) {
  struct Case {
    int w, h;
    float scale;
    Vec2 size;  // the canvas rectangle in design units
  };
  const Case cases[] = {
      {750, 1500, 0.5f, {1500, 3000}},
      {1080, 1920, 0.64f, {1687.5f, 3000}},   // wide for the box: the height decides
      {1080, 2400, 0.72f, {1500, 3333.3333f}},  // tall: the width decides
      {540, 960, 0.32f, {1687.5f, 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    testui::UiFixture ui;
    ui.canvas->fitScreen(c.w, c.h);
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), c.scale);
    auto* rt = ui.root->getComponent<RectTransform>();
    EXPECT_NEAR(rt->width(), c.size.x, 1e-3);
    EXPECT_NEAR(rt->height(), c.size.y, 1e-3);
    // The canvas covers the screen exactly: its world rectangle is the screen in pixels.
    const Rect world = rt->worldRect();
    EXPECT_NEAR(world.x, 0, 1e-3);
    EXPECT_NEAR(world.y, 0, 1e-3);
    EXPECT_NEAR(world.w, c.w, 1e-2);
    EXPECT_NEAR(world.h, c.h, 1e-2);
  }
}

TEST(Canvas, ScreenAndWorldPointsHaveOppositeVerticalAxes) {
  testui::UiFixture ui;
  EXPECT_EQ(ui.canvas->screenToWorld({10, 0}), (Vec3{10, 1500, 0}));
  EXPECT_EQ(ui.canvas->worldToScreen({10, 1500, 0}), (Vec2{10, 0}));
  auto local = ui.canvas->screenToLocal(*ui.root->getComponent<RectTransform>(), {0, 0});
  ASSERT_TRUE(local);
  EXPECT_EQ(*local, (Vec2{-750, 1500}));  // the screen's top-left corner, in design units
}

TEST(Canvas, EachFrameFitsTheScreenAndRoutesTheFramesPointer) {
  TestDriver d(750, 1500);
  Node* root = d.scene().createNode("UIRoot");
  root->addComponent<RectTransform>();
  auto* canvas = root->addComponent<Canvas>();
  auto* rt = d.scene().createNode("Button1", root)->addComponent<RectTransform>();
  rt->setSizeDelta({400, 200});
  rt->node()->addComponent<Image>()->setColor({0.9f, 0.4f, 0.3f, 1});
  int clicks = 0;
  rt->node()->addComponent<Button>()->onClick.addListener([&] { ++clicks; });
  d.step();
  d.press({375, 750});
  d.step();
  d.release();
  d.step();
  EXPECT_EQ(clicks, 1);
  Screen::setSize(1500, 3000);
  d.step();
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1);
  // The frame renderer draws the canvas after the world.
  auto out = Renderer2D::createHeadless(1500, 3000);
  FrameRenderer::drawFrame(d.scene(), *out);
  const Rgba8 centre = out->readPixels().at(750, 1500);
  EXPECT_EQ(centre.r, 230);
}

}  // namespace
}  // namespace engine
