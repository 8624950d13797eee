/*
 * Runs template JSON through TemplateParser and TemplateBuilder into a scene of role Templates,
 * then inspects the nodes, their components and the references between them. Sprites and materials
 * come in through the TemplateSources callbacks, so no package folder is needed. Component types
 * are looked up by name, which is why a game-side type has to be registered before the build.
 * Further cases instantiate the built tree twice to show that copies share no state, and feed in
 * faulty components to show that a fault costs one log line and not the template.
 */
#include "engine/assets/TemplateBuilder.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TemplateComponents.h"
#include "engine/assets/TemplateParser.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A game-side component, registered the way game code registers its own.
class Wobble : public ComponentOf<Wobble> {
 public:
  // Matches the "type" text by which a template asks for this component.
  static constexpr std::string_view TypeName = "Wobble";
  float factor = 0.1f;
};

// Sources that know one sprite, for templates built without a package folder.
TemplateSources oneSprite(std::shared_ptr<Sprite> sprite) {
  TemplateSources s;
  // The sprite is captured by value, so the callback keeps it alive however long the sources are
  // used. Another name yields null, which the builder reports as "no sprite named".
  s.sprite = [sprite](const std::string& n) { return n == sprite->name() ? sprite : nullptr; };
  s.sheetSprite = [](const std::string&, const std::string&) { return nullptr; };
  s.material = [](const std::string& n) { return BuiltinResources::shared().loadMaterial(n); };
  return s;
}

// Takes the text through both stages. "ViewTest" is only the name handed to the parser; node paths
// in messages start from the root's own "name", which is why the faulty cases below call their
// root ViewTest as well.
Node* build(std::string_view text, Scene& scene, const TemplateSources& sources) {
  auto desc = TemplateParser::parse("ViewTest", text);
  EXPECT_TRUE(desc);
  return TemplateBuilder::build(*desc, scene, sources);
}

// The Slider's fillRect and the Button's targetGraphic name nodes that come later in the text, as
// children of the component's own node, so they can be wired only once those children exist.
// Button1 is inactive, yet its components and references must be built like the others.
const char* kSettingView = R"({
  "name": "ViewSetting",
  "components": [{"type": "RectTransform", "sizeDelta": [1500, 3000]}],
  "children": [
    {"name": "Slider1",
     "components": [
       {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1000, 80],
        "anchoredPosition": [0, -400]},
       {"type": "Image", "sprite": "newui27", "color": "#808080"},
       {"type": "Slider", "value": 0.25, "fillRect": "Fill"}],
     "children": [
       {"name": "Fill", "components": [
         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
         {"type": "Image", "material": "UI/Grayscale", "imageType": "filled"}]}]},
    {"name": "Button1", "active": false,
     "components": [
       {"type": "RectTransform", "sizeDelta": [300, 120]},
       {"type": "Button", "targetGraphic": "Label", "colors": {"pressed": [1, 0, 0, 1]}},
       {"type": "Wobble", "factor": 0.3}],
     "children": [{"name": "Label", "components": [
       {"type": "RectTransform", "sizeDelta": [300, 120]},
       {"type": "Text", "text": "确定", "fontSize": 48, "alignment": "center"}]}]},
    {"name": "hand", "components": [
      {"type": "RectTransform"},
      {"type": "Animator", "default": "stop", "states": {
        "stop": {"tracks": [{"property": "scale", "keys": [[0, [1, 1, 1]]]}]},
        "move": {"length": 1, "loop": true,
                 "tracks": [{"property": "anchoredPosition", "keys": [[0, [0, 0]], [1, [100, 0]]]}],
                 "events": [{"time": 1, "function": "ANIEnd", "int": 2}]}}}]}
  ]})";

TEST(TemplateBuilder, BuildsNodesComponentsAndReferences) {
  // Has to come before build: an unregistered type is logged as unknown and skipped, which would
  // fail the empty log check below. The reader leaves the default factor in place when the field
  // is absent.
  TemplateComponents::add<Wobble>([](Wobble& w, FieldReader& f) {
    if (auto k = f.number("factor")) w.factor = *k;
  });
  auto sprite = Sprite::whole(Texture::fromBitmap(Bitmap(4, 4), "newui27"), 100, "newui27");
  Scene store(Scene::Role::Templates);
  LogCapture log;
  Node* root = build(kSettingView, store, oneSprite(sprite));
  // The streamed part is evaluated only when the expectation fails, so texts()[0] is not touched
  // while the log is empty.
  EXPECT_TRUE(log.lines().empty()) << log.texts()[0];

  Node* slider = root->find("Slider1");
  EXPECT_EQ(slider->getComponent<Image>()->sprite(), sprite);
  // Hex 80 is 128, and a channel is stored as a fraction of 255.
  EXPECT_FLOAT_EQ(slider->getComponent<Image>()->color().r, 128 / 255.0f);
  auto* s = slider->getComponent<Slider>();
  EXPECT_FLOAT_EQ(s->value(), 0.25f);
  // ASSERT, because the next line reads through this pointer. The width there shows that the value
  // was applied to the wired fill: 0.25 of the slider's 1000 is 250.
  ASSERT_EQ(s->fillRect(), root->find("Fill")->getComponent<RectTransform>());
  EXPECT_FLOAT_EQ(s->fillRect()->width(), 250);
  EXPECT_EQ(root->find("Fill")->getComponent<Image>()->material()->shaderName(), "UI/Grayscale");
  EXPECT_EQ(root->find("Fill")->getComponent<Image>()->type(), Image::Type::Filled);
  EXPECT_EQ(slider->getComponent<RectTransform>()->anchoredPosition(), (Vec2{0, -400}));

  Node* button = root->find("Button1");
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(button->getComponent<Button>()->targetGraphic(), root->find("Label")->getComponent<Text>());
  EXPECT_EQ(button->getComponent<Button>()->colors().pressed, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(button->getComponent<Wobble>()->factor, 0.3f);
  EXPECT_EQ(root->find("Label")->getComponent<Text>()->text(), "确定");
  EXPECT_TRUE(root->find("hand")->getComponent<Animator>()->hasState("move"));
}

TEST(TemplateBuilder, InstancesAreIndependentCopiesWiredToThemselves) {
  TemplateComponents::add<Wobble>();
  auto sprite = Sprite::whole(Texture::fromBitmap(Bitmap(4, 4), "newui27"), 100, "newui27");
  Scene store(Scene::Role::Templates);
  // Captured but not checked: Wobble is registered here without a field reader, and this test does
  // not depend on its factor.
  LogCapture quiet;
  Node* proto = build(kSettingView, store, oneSprite(sprite));
  Scene live;
  Node* a = live.instantiate(*proto);
  Node* b = live.instantiate(*proto);
  ASSERT_NE(a, b);
  EXPECT_EQ(a->parent(), nullptr);
  // Changing one copy has to leave the other at the template's 0.25; a shared Slider or fill would
  // show up in the values and widths below.
  a->find("Slider1")->getComponent<Slider>()->setValue(1);
  EXPECT_FLOAT_EQ(b->find("Slider1")->getComponent<Slider>()->value(), 0.25f);
  // The reference must be redirected to the copy's own Fill. If it still pointed into the
  // prototype, setValue(1) would have resized the prototype's fill and left this one at 250
  // instead of 1000.
  EXPECT_EQ(a->find("Slider1")->getComponent<Slider>()->fillRect(), a->find("Fill")->getComponent<RectTransform>());
  EXPECT_FLOAT_EQ(a->find("Fill")->getComponent<RectTransform>()->width(), 1000);
  EXPECT_FLOAT_EQ(b->find("Fill")->getComponent<RectTransform>()->width(), 250);
}

TEST(TemplateBuilder, BadComponentsAndFieldsAreLoggedAndTheRestLoads) {
  struct Case {
    const char* component;
    const char* fragment;
  };
  // The faults range from a whole component through single values and references to one animator
  // state. "fontsize" differs from the valid "fontSize" only in case, so field names are matched
  // case-sensitively.
  const Case cases[] = {
      {R"({"type": "Sparkle"})", "node \"ViewTest/n\": unknown component type \"Sparkle\""},
      {R"({"type": "Image", "color": "red"})", "node \"ViewTest/n\", Image.color: must be"},
      {R"({"type": "Image", "sprite": "nothing"})", "Image.sprite: no sprite named \"nothing\""},
      {R"({"type": "Image", "imageType": "radial"})", "Image.imageType: must be one of"},
      {R"({"type": "Text", "fontsize": 40})", "Text.fontsize: unknown field ignored"},
      {R"({"type": "Slider", "fillRect": "Nowhere"})", "Slider.fillRect: no node at \"Nowhere\""},
      {R"({"type": "Animator", "states": {"a": {"tracks": [{"property": "rotation"}]}}})",
       "state \"a\" skipped: unknown track property \"rotation\""},
  };
  auto sprite = Sprite::whole(Texture::fromBitmap(Bitmap(4, 4), "s"), 100, "s");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    Scene store(Scene::Role::Templates);
    LogCapture log;
    // The faulty component is followed by a good one on the same node and by a sibling node, so
    // the checks below can tell whether building went on after the fault.
    Node* root = build(std::string(R"({"name": "ViewTest", "children": [{"name": "n", "components": [)") +
                           c.component + R"(, {"type": "RectTransform"}]}, {"name": "after"}]})",
                       store, oneSprite(sprite));
    // Exactly one line: a fault must be neither silent nor reported again at a later stage. The
    // ASSERT also ensures that texts()[0] exists for the failure message.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(c.fragment)) << log.texts()[0];
    EXPECT_TRUE(root->find("n")->getComponent<RectTransform>());
    EXPECT_TRUE(root->find("after"));
  }
}

}  // namespace
}  // namespace engine
