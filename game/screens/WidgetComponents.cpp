/*
 * Registers the game's widget components with the engine's template system, each with a function
 * that copies template fields into a new component where it has any. Fields missing from a
 * template leave the component's defaults in place.
 */
#include "game/screens/WidgetComponents.h"

#include "engine/assets/TemplateComponents.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"
#include "game/screens/AnimatorEvent.h"
#include "game/screens/ColorCorners.h"
#include "game/screens/CustomImage.h"
#include "game/screens/GrayscaleController.h"
#include "game/screens/JellyButton.h"
#include "game/screens/UISkewImage.h"

namespace hotfix {

namespace {

// The derived images take the plain image's fields.
void loadAsImage(engine::Image& image, engine::FieldReader& f) {
  // The loader is looked up by name at each load; when none is registered, the image keeps its
  // defaults.
  if (const auto* load = engine::TemplateComponents::loader("Image")) (*load)(image, f);
}

}  // namespace

void WidgetComponents::add() {
  using engine::FieldReader;
  using engine::TemplateComponents;
  TemplateComponents::registerEngineTypes();
  TemplateComponents::add<GrayscaleController>([](GrayscaleController& c, FieldReader& f) {
    if (auto on = f.boolean("isEnabled")) c.isEnabled = *on;
    // Goes through the setter so that a template value outside 0..1 is clamped; without a material
    // yet, the amount is only stored.
    if (auto amount = f.number("grayscaleAmount")) c.SetGrayscaleAmount(*amount);
  });
  TemplateComponents::add<JellyButton>([](JellyButton& c, FieldReader& f) {
    if (auto k = f.number("jellyFactor")) c.jellyFactor = *k;
  });
  TemplateComponents::add<AnimatorEvent>();
  TemplateComponents::add<CustomImage>([](CustomImage& c, FieldReader& f) { loadAsImage(c, f); });
  TemplateComponents::add<UISkewImage>([](UISkewImage& c, FieldReader& f) { loadAsImage(c, f); });
  TemplateComponents::add<ColorCorners>([](ColorCorners& c, FieldReader& f) {
    // The callback holds a plain pointer to the component, which must therefore stay at the same
    // address until the callback has run.
    ColorCorners* self = &c;
    f.reference("rawImage", [self](engine::Node* n) {
      self->rawImage = engine::Handle<engine::RawImage>(n->getComponent<engine::RawImage>());
    });
    // Only the sprite's texture is kept. When the field is absent or yields no sprite, the texture
    // stays as it was.
    if (f.has("texture"))
      if (auto sprite = f.sprite("texture")) c.texture = sprite->texture();
  });
}

}  // namespace hotfix
