#pragma once
// TemplateComponents: the component types a template may name, each with the loader that
// applies its fields. Components are made through the scene's ComponentRegistry; the loader
// registered here reads the fields (a type without a loader takes no fields). The engine's own
// types (RectTransform, Image, Text, Button, ..., SpriteRenderer, Grid, Tilemap, Camera,
// AudioSource) are registered on first use; game code adds its own:
//
//   TemplateComponents::add<JellyButton>([](JellyButton& c, FieldReader& f) {
//     if (auto k = f.number("jellyFactor")) c.jellyFactor = *k;
//   });
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class TemplateComponents {
 public:
  using Loader = std::function<void(Component&, FieldReader&)>;

  // Registers T with the ComponentRegistry and its field loader here.
  template <class T>
  static void add(std::function<void(T&, FieldReader&)> loader = {}) {
    ComponentRegistry::add<T>();
    setLoader(std::string(T::TypeName), loader ? Loader([loader](Component& c, FieldReader& f) {
      loader(static_cast<T&>(c), f);
    })
                                               : Loader());
  }
  static void setLoader(std::string typeName, Loader loader);
  // The loader of a type, or nullptr when it has none.
  static const Loader* loader(std::string_view typeName);
  // Registers the engine's component types (once; later calls do nothing).
  static void registerEngineTypes();
};

}  // namespace engine
