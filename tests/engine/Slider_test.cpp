/*
 * Drives a Slider and a Toggle through simulated pointer input and through their setters,
 * recording what their listeners hear. A pointer position becomes a slider value by its place
 * along the fill's parent area, and the value in turn sets the width of the fill. Both controls
 * notify only on a real change, and their WithoutNotify setters update the visuals silently.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using testui::UiFixture;

struct VolumeSlider {
  UiFixture ui;
  Slider* slider;
  RectTransform* fill;
  std::vector<float> heard;

  VolumeSlider() {
    RectTransform* rt = ui.panel(ui.root, "Slider1", {1000, 100});
    slider = rt->node()->addComponent<Slider>();
    RectTransform* area = ui.rect(rt->node(), "Fill Area", {0, 0});
    area->setAnchors({0, 0}, {1, 1});
    area->setOffsets({100, 0}, {-100, 0});  // 800 wide, from x = -400 to 400
    fill = ui.panel(area->node(), "Fill", {0, 0});
    fill->setAnchors({0, 0}, {1, 1});
    slider->setFillRect(fill);
    // The listener holds this, so the struct has to stay where it was constructed while the slider
    // can still notify.
    slider->onValueChanged.addListener([this](float v) { heard.push_back(v); });
  }
};

TEST(Slider, PressAndDragSetTheValueFromThePointer) {
  VolumeSlider s;
  s.ui.press({-200, 0});
  // The area starts at x = -400 and is 800 wide, so x = -200 gives (-200 + 400) / 800 = 0.25 and a
  // fill of 200.
  EXPECT_FLOAT_EQ(s.slider->value(), 0.25f);
  EXPECT_FLOAT_EQ(s.fill->width(), 200);
  s.ui.moveTo({200, 30});
  EXPECT_FLOAT_EQ(s.slider->value(), 0.75f);
  s.ui.moveTo({900, 30});  // past the end: clamped
  s.ui.release({900, 30});
  EXPECT_FLOAT_EQ(s.slider->value(), 1);
  EXPECT_EQ(s.heard, (std::vector<float>{0.25f, 0.75f, 1}));
}

TEST(Slider, CodeChangesNotifyOnlyWhenTheValueChanges) {
  VolumeSlider s;
  s.slider->setValue(0.5f);
  s.slider->setValue(0.5f);
  s.slider->setValue(7);
  s.slider->setValueWithoutNotify(0.2f);
  EXPECT_FLOAT_EQ(s.slider->value(), 0.2f);
  EXPECT_FLOAT_EQ(s.fill->width(), 160);
  // The repeated 0.5 is not heard, 7 is clamped and heard as 1, and 0.2 changes value and fill
  // (0.2 x 800 = 160) unheard.
  EXPECT_EQ(s.heard, (std::vector<float>{0.5f, 1}));
}

TEST(Toggle, AClickFlipsItAndShowsTheCheckmark) {
  UiFixture ui;
  RectTransform* rt = ui.panel(ui.root, "Toggle1", {100, 100});
  auto* toggle = rt->node()->addComponent<Toggle>();
  RectTransform* check = ui.panel(rt->node(), "Checkmark", {80, 80});
  // The checkmark lies over the point that is tapped; taking it out of raycasts leaves the tap to
  // the toggle's own panel.
  check->node()->getComponent<testui::Panel>()->setRaycastTarget(false);
  toggle->setCheckmark(check->node());
  std::vector<bool> heard;
  toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(check->node()->activeSelf());
  ui.tap({0, 0});
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->node()->activeSelf());
  toggle->setIsOn(true);  // no change
  ui.tap({0, 0});
  toggle->setIsOnWithoutNotify(true);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
