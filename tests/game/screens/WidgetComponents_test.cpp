// The UI widget components, run through the engine's own lifecycle: frames are stepped by hand
// and the pointer is pressed through the test driver.
#include "game/screens/WidgetComponents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/loop/TestDriver.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/AnimatorEvent.h"
#include "game/screens/ColorCorners.h"
#include "game/screens/CustomImage.h"
#include "game/screens/GrayscaleController.h"
#include "game/screens/JellyButton.h"
#include "game/screens/UISkewImage.h"

namespace {

using namespace hotfix;

// Googletest builds a new fixture object for each TEST_F, so every test starts with its own
// driver, scene and canvas. Widgets are hung under the canvas root with uiNode, driver.step runs
// their start and their updates, and draw turns the canvas into pixels that can be compared.
class WidgetTest : public ::testing::Test {
 protected:
  // The node is parented to canvasRoot, so this may only be called after SetUp. The RectTransform
  // is added here so that a test can fetch it with getComponent and place the widget.
  engine::Node* uiNode(const char* name) {
    engine::Node* n = driver.scene().createNode(name, canvasRoot);
    n->addComponent<engine::RectTransform>();
    return n;
  }
  void SetUp() override {
    canvasRoot = driver.scene().createNode("UIRoot");
    canvasRoot->addComponent<engine::RectTransform>();
    canvas = canvasRoot->addComponent<engine::Canvas>();
    // Design size and screen have the same shape, 600 / 60 = 10 and 400 / 40 = 10, so one scale
    // holds on both axes. The pixel positions in the skew test are worked out from it.
    canvas->setDesignSize({60, 40});
    canvas->fitScreen(600, 400);  // ten pixels a unit
  }
  // Each call renders into a new target cleared to opaque black, so nothing carries over from an
  // earlier draw and a black pixel means that no widget covered it.
  engine::Bitmap draw() {
    auto out = engine::Renderer2D::createHeadless(600, 400);
    out->clear(engine::Color::black());
    canvas->draw(*out);
    return out->readPixels();
  }

  // The same 600 x 400 is repeated in fitScreen and in draw. Change all three together, or the
  // pixel checks look in the wrong places.
  engine::TestDriver driver{600, 400};
  engine::Node* canvasRoot = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(WidgetTest, GrayscaleIsAppliedAtTheStartAsLastWanted) {
  struct Case {
    const char* name;
    bool wanted;
    bool grey;
  };
  // The node of the first case stays in the scene during the second, so two nodes share one name.
  // The checks go through the component pointers and do not depend on a lookup by name.
  for (Case c : {Case{"switched off before the start", false, false}, Case{"switched on before the start", true, true}}) {
    SCOPED_TRACE(c.name);
    engine::Node* n = uiNode("ImageIcon");
    auto* image = n->addComponent<engine::Image>();
    auto* gray = n->addComponent<GrayscaleController>();
    gray->SetGrayscaleEnabled(c.wanted);
    EXPECT_EQ(image->material(), nullptr) << "nothing is applied before the start";
    driver.step();
    // The material is made at the start in the switched-off case too. This is an ASSERT because
    // the next lines dereference it.
    ASSERT_NE(gray->grayMaterial, nullptr);
    EXPECT_EQ(gray->grayMaterial->shaderName(), "UI/Grayscale");
    EXPECT_EQ(gray->grayMaterial->getFloat("_Grayscale"), 1.0f);
    EXPECT_EQ(image->material() == gray->grayMaterial, c.grey);
    // After the start the switch acts at once, with no step in between: the off case now gets the
    // grey material and the on case loses it.
    gray->SetGrayscaleEnabled(!c.wanted);
    EXPECT_EQ(image->material() == gray->grayMaterial, !c.grey);
  }
}

TEST_F(WidgetTest, TheGrayscaleAmountIsClampedAndReachesTheMaterial) {
  engine::Node* n = uiNode("ImageIcon");
  auto* image = n->addComponent<engine::Image>();
  auto* gray = n->addComponent<GrayscaleController>();
  // Clamping happens in the setter, before any material exists: 1.7 is stored as 1 and -0.2 as 0.
  gray->SetGrayscaleAmount(1.7f);
  EXPECT_EQ(gray->grayscaleAmount, 1.0f);
  gray->SetGrayscaleAmount(-0.2f);
  EXPECT_EQ(gray->grayscaleAmount, 0.0f);
  gray->SetGrayscaleAmount(0.4f);
  driver.step();
  EXPECT_FLOAT_EQ(gray->grayMaterial->getFloat("_Grayscale"), 0.4f) << "the start takes the stored amount";
  // The material is taken off by hand so that the last image check can tell whether the amount
  // setter puts it back.
  image->setMaterial(nullptr);
  // NaN compares false with every bound, so a clamp made only of comparisons can let it through.
  // Here it has to end as 0 in both the field and the material.
  gray->SetGrayscaleAmount(std::nanf(""));
  EXPECT_EQ(gray->grayscaleAmount, 0.0f);
  EXPECT_EQ(gray->grayMaterial->getFloat("_Grayscale"), 0.0f);
  EXPECT_EQ(image->material(), gray->grayMaterial) << "an amount change puts the material back while enabled";
  n->destroy();
  driver.step();
  EXPECT_EQ(gray->grayMaterial, nullptr);
}

TEST_F(WidgetTest, JellyButtonSwellsOnEveryPressAndSettlesBack) {
  engine::Node* n = uiNode("Button");
  n->setLocalScale({2, 2, 1});
  auto* jelly = n->addComponent<JellyButton>();
  // The start takes the node's scale as the base of the curve, so the scale of 2 has to be set
  // before this step.
  driver.step(0.05f);
  EXPECT_EQ(jelly->originalScale, (engine::Vec3{2, 2, 1}));
  // The swell curve: none at 0, 1.1 times at the middle, back after 0.3 s.
  EXPECT_EQ(jelly->scaleAt(0), (engine::Vec3{2, 2, 1}));
  // The factor of 1.1 applies to every axis: x goes from 2 to 2.2 and z from 1 to 1.1.
  EXPECT_NEAR(jelly->scaleAt(0.15f).x, 2.2f, 1e-5f);
  EXPECT_NEAR(jelly->scaleAt(0.15f).z, 1.1f, 1e-5f);
  EXPECT_EQ(jelly->scaleAt(0.3f), (engine::Vec3{2, 2, 1}));

  driver.press({10, 10});  // anywhere on the screen
  driver.step(0.05f);      // the routine starts at t = 0: no swell yet
  EXPECT_FLOAT_EQ(n->localScale().x, 2.0f);
  driver.release();
  driver.step(0.05f);
  EXPECT_FLOAT_EQ(n->localScale().x, jelly->scaleAt(0.05f).x);
  driver.step(0.05f);
  // A second press 0.1 s after the first: its routine starts from no swell in the update, and
  // the first, resumed after it, is at its height; from then on the second runs last.
  driver.press({500, 300});
  // The first routine has had t = 0, 0.05 and 0.10 in the steps before, so this one brings it to
  // 0.15.
  driver.step(0.05f);
  EXPECT_FLOAT_EQ(n->localScale().x, jelly->scaleAt(0.15f).x);
  driver.release();
  std::vector<float> scales;
  // Entry i is the second routine at t = 0.05 * (i + 1), so entry 4 is 0.25. The first routine is
  // still running for the early entries, but its value is overwritten within the same step.
  for (int i = 0; i < 5; ++i) {
    driver.step(0.05f);
    scales.push_back(n->localScale().x);
  }
  EXPECT_FLOAT_EQ(scales[0], jelly->scaleAt(0.05f).x);
  EXPECT_FLOAT_EQ(scales[1], jelly->scaleAt(0.10f).x);
  EXPECT_FLOAT_EQ(scales[4], jelly->scaleAt(0.25f).x);
  driver.step(0.05f);
  EXPECT_EQ(n->localScale(), (engine::Vec3{2, 2, 1})) << "back 0.3 s after the second press";
  // More steps after both routines have ended show that nothing goes on writing to the scale.
  driver.steps(5, 0.05f);
  EXPECT_EQ(n->localScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(WidgetTest, AnimatorEventPassesTheEventValueOn) {
  engine::Node* n = uiNode("ImageTime");
  auto* events = n->addComponent<AnimatorEvent>();
  std::vector<int> got;
  // The message finds its receiver, so the result is true even though animatorend is unset.
  EXPECT_TRUE(driver.scene().sendMessage("ImageTime", "ANIEnd", "7")) << "no callback: dropped quietly";
  events->animatorend = [&](int v) { got.push_back(v); };
  engine::LogCapture log;
  driver.scene().sendMessage("ImageTime", "ANIEnd", "3");
  // Text that is no number must reach the callback neither as 3 nor as 0; either would add a
  // second entry to got. It is reported in the log instead.
  driver.scene().sendMessage("ImageTime", "ANIEnd", "x3");
  EXPECT_EQ(got, std::vector<int>{3});
  EXPECT_TRUE(log.contains("x3"));
}

TEST_F(WidgetTest, ColorCornersSetsItsFixedColoursAtTheStart) {
  engine::Node* n = uiNode("Raw");
  auto* raw = n->addComponent<engine::RawImage>();
  auto* corners = n->addComponent<ColorCorners>();
  // Image and texture have to be assigned before the step, because the start is what applies them.
  corners->rawImage = engine::Handle<engine::RawImage>(raw);
  corners->texture = std::make_shared<engine::Texture>(4, 4, "corner");
  driver.step();
  EXPECT_EQ(raw->texture(), corners->texture);
  EXPECT_EQ(raw->color(), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(raw->uvRect(), (engine::Rect{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(raw->material()->color(), (engine::Color{0, 0, 1, 1})) << "blue is what stays";
}

TEST_F(WidgetTest, UISkewImageDrawsTwoSquaresAndRebuildsOnlyWhenNeeded) {
  engine::Node* n = uiNode("Skew");
  auto* rect = n->getComponent<engine::RectTransform>();
  rect->setSizeDelta({20, 10});
  // With the pivot at 0, 0 the rectangle extends right and up from its anchored position, so the
  // mesh coordinates below begin at 0.
  rect->setPivot({0, 0});
  rect->setAnchoredPosition({-30, -20});  // the lower-left corner of the canvas
  auto* skew = n->addComponent<UISkewImage>();
  engine::LogCapture log;
  // A rebuild writes one log line, so the number of captured lines serves as the number of
  // rebuilds.
  engine::Bitmap first = draw();
  draw();
  EXPECT_EQ(log.lines().size(), 1u) << "one rebuild for two draws";
  EXPECT_TRUE(log.contains("aaa"));

  const engine::UIMesh& mesh = skew->mesh();
  ASSERT_EQ(mesh.vertices().size(), 8u);
  // Each square is two triangles, 0 1 3 and 0 3 2, and the second square repeats them with 4
  // added. The squares share no vertices, because colour and uv differ along their common edge at
  // x = 10.
  EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6}));
  const engine::UIVertex expected[] = {
      {{0, 0, 0}, {255, 0, 0, 255}, {0, 0}},   {{0, 10, 0}, {255, 0, 0, 255}, {0, 1}},
      {{10, 0, 0}, {255, 0, 0, 255}, {1, 0}},  {{10, 10, 0}, {255, 0, 0, 255}, {1, 1}},
      {{10, 0, 0}, {0, 0, 255, 255}, {0, 0}},  {{10, 10, 0}, {0, 0, 255, 255}, {0, 1}},
      {{20, 0, 0}, {0, 0, 255, 255}, {1, 0}},  {{20, 10, 0}, {0, 0, 255, 255}, {1, 1}},
  };
  for (int i = 0; i < 8; ++i) EXPECT_EQ(mesh.vertices()[i], expected[i]) << "vertex " << i;

  // The canvas is 60 x 40 units at ten pixels a unit: the squares fill its lower-left corner.
  EXPECT_EQ(first.at(50, 350), (engine::Rgba8{255, 0, 0, 255}));
  // Bitmap rows count from the top: y = 350 lies 5 units above the lower edge, inside the 10-unit
  // squares, and y = 250 lies 15 units above it, outside. Likewise x = 50, 150 and 250 are 5, 15
  // and 25 units from the left.
  EXPECT_EQ(first.at(150, 350), (engine::Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(first.at(250, 350), (engine::Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(first.at(50, 250), (engine::Rgba8{0, 0, 0, 255}));

  rect->setSizeDelta({40, 10});
  draw();
  EXPECT_EQ(log.lines().size(), 2u) << "a new size rebuilds";
  // The size has not changed since the last draw, so only this mark can cause the third rebuild.
  skew->setVerticesDirty();
  draw();
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(WidgetTest, CustomImageDrawsAsAPlainImage) {
  auto sprite = std::make_shared<engine::Texture>(2, 2, "pixels");
  std::vector<engine::Color> pixels = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}};
  sprite->setPixels(pixels);
  auto material = engine::Material::create("UI/Grayscale");
  std::vector<engine::Bitmap> frames;
  for (bool custom : {false, true}) {
    engine::Node* n = uiNode(custom ? "Custom" : "Plain");
    n->getComponent<engine::RectTransform>()->setSizeDelta({20, 20});
    engine::Image* image = custom ? n->addComponent<CustomImage>() : n->addComponent<engine::Image>();
    image->setSprite(engine::Sprite::whole(sprite));
    image->setMaterial(material);
    frames.push_back(draw());
    // Without this the plain image would still be drawn in the second frame, and the frames would
    // match even if the custom one drew nothing.
    n->setActive(false);
  }
  EXPECT_TRUE(frames[0] == frames[1]);
}

TEST(WidgetComponents, TemplatesCanNameAllSix) {
  WidgetComponents::add();
  for (const char* type : {"GrayscaleController", "JellyButton", "AnimatorEvent", "CustomImage", "ColorCorners",
                           "UISkewImage"}) {
    // EXPECT rather than ASSERT, so one run lists every missing name.
    EXPECT_TRUE(engine::ComponentRegistry::contains(type)) << type;
  }
}

}  // namespace
