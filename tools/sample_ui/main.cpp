// A few UI widgets on a headless canvas, saved as a PNG: a title, a button pressed and released
// by a scripted pointer, a slider, a toggle, a fill bar and a scrolled grid list clipped by its
// viewport. Usage: tilepaint-sample_ui [out.png]
#include <cstdio>
#include <string>

#include "engine/gfx/Renderer2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

// A scene with one canvas on its root, plus helpers that add nodes under it and feed it pointer
// frames. Sizes and positions are in design units; only screen() turns them into pixels. root and
// canvas point into scene, so they are valid only as long as this object lives.
struct Ui {
  Scene scene;
  Node* root;
  Canvas* canvas;

  // fitScreen comes before any pointer frame because screen() reads the canvas's scale factor and
  // screen size.
  Ui(int w, int h) {
    root = scene.createNode("UIRoot");
    root->addComponent<RectTransform>();
    canvas = root->addComponent<Canvas>();
    canvas->fitScreen(w, h);
  }
  // With equal anchors the node hangs on one point of its parent and size is its full size. With
  // anchors (0,0) to (1,1) and a zero size it stretches over the whole parent, which is how text()
  // and the slider's fill use it.
  RectTransform* rect(Node* parent, const std::string& name, Vec2 min, Vec2 max, Vec2 size, Vec2 at) {
    auto* rt = scene.createNode(name, parent)->addComponent<RectTransform>();
    rt->setAnchors(min, max);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return rt;
  }
  Image* image(Node* parent, const std::string& name, Vec2 size, Vec2 at, Color c) {
    auto* img = rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at)->node()->addComponent<Image>();
    img->setColor(c);
    return img;
  }
  Text* text(Node* parent, const std::string& s, float size, Color c) {
    auto* t = rect(parent, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0})->node()->addComponent<Text>();
    t->setText(s);
    t->setFontSize(size);
    t->setColor(c);
    t->setAlignment(TextAlign::Center);
    t->setVerticalAlignment(Text::VerticalAlign::Middle);
    // A caption lies over its button, so it must not take the pointer hit itself; the press has to
    // reach the image below.
    t->setRaycastTarget(false);
    return t;
  }
  // Screen point of a design point (centre origin, y up).
  Vec2 screen(Vec2 design) const {
    // Design (0, 0) lands on the middle of the screen, pixel (270, 480) at 540 x 960, whatever the
    // scale. The y term is subtracted because design y grows upward and screen y downward.
    const float s = canvas->scaleFactor();
    return {canvas->screenWidth() / 2.0f + design.x * s, canvas->screenHeight() / 2.0f - design.y * s};
  }
  void pointer(bool down, bool held, bool up, Vec2 design) {
    canvas->routePointer(PointerFrame{down, held, up, screen(design), {}, {}});
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "sample_ui.png";
  Ui ui(540, 960);
  // The backdrop is created first so that the siblings created after it are drawn over it.
  ui.image(ui.root, "Back", {1500, 3000}, {0, 0}, {0.95f, 0.9f, 0.74f, 1});
  Node* title = ui.image(ui.root, "Title", {1300, 260}, {0, 1250}, {0.35f, 0.55f, 0.8f, 1})->node();
  ui.text(title, "涂色拼图 UI 示例", 110, Color::white());

  auto* startImage = ui.image(ui.root, "Button1", {800, 200}, {0, 900}, {0.9f, 0.45f, 0.3f, 1});
  auto* start = startImage->node()->addComponent<Button>();
  int clicks = 0;
  start->onClick.addListener([&] { ++clicks; });
  ui.text(startImage->node(), "开始游戏", 80, Color::white());

  auto* sliderBack = ui.image(ui.root, "Slider1", {1000, 60}, {0, 620}, {0.6f, 0.6f, 0.6f, 1});
  auto* slider = sliderBack->node()->addComponent<Slider>();
  // The fill starts out stretched over the whole slider; the slider gets its rectangle so that it
  // can show the value with it.
  auto* fill = ui.rect(sliderBack->node(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  fill->node()->addComponent<Image>()->setColor({0.3f, 0.7f, 0.4f, 1});
  slider->setFillRect(fill);

  auto* toggleBack = ui.image(ui.root, "Toggle1", {120, 120}, {-440, 420}, {1, 1, 1, 1});
  auto* toggle = toggleBack->node()->addComponent<Toggle>();
  auto* check = ui.image(toggleBack->node(), "Checkmark", {80, 80}, {0, 0}, {0.2f, 0.2f, 0.2f, 1});
  // The checkmark sits on the toggle's centre, exactly where the scripted tap lands, so it is
  // taken out of hit testing.
  check->setRaycastTarget(false);
  toggle->setCheckmark(check->node());
  // Centred at x = 60 and 700 wide, the label starts at -290, which leaves 90 units after the
  // toggle's right edge at -380.
  auto* label = ui.rect(ui.root, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {700, 120}, {60, 420})->node();
  // The left alignment replaces the centring that text() has just set.
  ui.text(label, "全屏窗口", 60, {0.2f, 0.2f, 0.2f, 1})->setAlignment(TextAlign::Left);

  auto* barBack = ui.image(ui.root, "Imagebarback", {1000, 50}, {0, 250}, {0.3f, 0.3f, 0.3f, 1});
  // The bar has the same size as its back, so a fill amount of 0.62 covers 620 of the 1000 units.
  auto* bar = ui.image(barBack->node(), "Imagebar", {1000, 50}, {0, 0}, {1, 0.8f, 0.2f, 1});
  bar->setType(Image::Type::Filled);
  bar->setFillAmount(0.62f);

  // The list: 2 columns of numbered cells in a masked 1300 x 1300 viewport, scrolled a bit.
  auto* scrollBack = ui.image(ui.root, "ScrollView1", {1300, 1300}, {0, -600}, {0.85f, 0.8f, 0.65f, 1});
  scrollBack->node()->addComponent<RectMask>();
  auto* scroll = scrollBack->node()->addComponent<ScrollRect>();
  auto* content = ui.rect(scrollBack->node(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
  // The pivot is on the top edge, like the anchors, so the setHeight below extends the content
  // downward and leaves its top in place.
  content->setPivot({0.5f, 1});
  scroll->setContent(content);
  auto* grid = content->node()->addComponent<GridLayout>();
  grid->placement() = GridPlacement{{400, 400}, {20, 20}, {10, 10, 20, 0}, 0, GridAlign::Center};
  for (int i = 0; i < 12; ++i) {
    auto* cell = ui.image(content->node(), "node" + std::to_string(i), {50, 50}, {0, 0},
                          i % 2 ? Color{0.5f, 0.7f, 0.9f, 1} : Color{0.9f, 0.6f, 0.7f, 1});
    ui.text(cell->node(), std::to_string(i + 1), 120, Color::white());
  }
  // One column takes 420 units, a 400 cell plus 20 spacing. The content is as wide as the
  // viewport, so 1300 / 420 gives 3 columns. The width must be at least 420, or cols is 0 and the
  // next line divides by it.
  const int cols = static_cast<int>(content->width()) / 420;
  // Integer division rounds the row count up: (12 + 3 - 1) / 3 = 4 rows, so the height is 4 * 420
  // + 200 = 1880, which is 580 more than the viewport shows.
  content->setHeight(static_cast<float>((12 + cols - 1) / cols * 420 + 200));

  // Scripted pointer: tap the button, drag the slider to 70 %, tap the toggle, drag the list up.
  ui.pointer(true, false, true, {0, 900});
  // The slider spans x from -500 to 500, so the press is at its left end and the drag to 200 is at
  // (200 + 500) / 1000 = 0.7. Press, move and release are separate frames, unlike a tap, which has
  // down and up in one.
  ui.pointer(true, true, false, {-500, 620});
  ui.pointer(false, true, false, {200, 620});
  ui.pointer(false, false, true, {200, 620});
  ui.pointer(true, false, true, {-440, 420});
  // Both points lie inside the viewport, which spans y from -1250 to 50; the drag moves 300 units
  // up.
  ui.pointer(true, true, false, {0, -900});
  ui.pointer(false, true, false, {0, -600});
  ui.pointer(false, false, true, {0, -600});
  // Hold a press on the button so that the picture shows its pressed tint.
  ui.pointer(true, true, false, {0, 900});

  // The size equals the one given to Ui, so the canvas layout fits the picture. Drawing comes
  // after the last pointer frame because the picture shows the state that the script left behind.
  auto renderer = Renderer2D::createHeadless(540, 960);
  if (!renderer) return 1;
  renderer->clear(Color::black());
  ui.canvas->draw(*renderer);
  if (!renderer->savePng(out)) return 1;
  std::printf("clicks %d, slider %.2f, toggle %s, list at %.2f: %s\n", clicks, slider->value(),
              toggle->isOn() ? "on" : "off", scroll->verticalNormalizedPosition(), out.c_str());
  return 0;
}
