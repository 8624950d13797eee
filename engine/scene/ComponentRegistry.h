#pragma once
// ComponentRegistry: makes components from their type name. The template loader creates
// the components a template names through it; every component type that may appear in
// template data registers here once at start-up (engine, framework and game types alike).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // Registers `factory` under `typeName`; a second registration of one name replaces the first.
  static void add(std::string typeName, Factory factory);
  // Registers T under T::TypeName, made with T's default constructor.
  template <class T>
  static void add() {
    add(std::string(T::TypeName), [] { return std::make_unique<T>(); });
  }
  static bool contains(std::string_view typeName);
  // A new component of that type, or nullptr (nothing logged: the caller names the context).
  static std::unique_ptr<Component> create(std::string_view typeName);
  // Every registered name, sorted.
  static std::vector<std::string> names();
};

}  // namespace engine
