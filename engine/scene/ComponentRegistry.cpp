// The process-wide table behind ComponentRegistry.
#include "engine/scene/ComponentRegistry.h"

#include <map>

namespace engine {

namespace {
// Built on first use, so registrations made during static initialisation in other source files
// still find a constructed map. std::less<> lets find take a string_view without building a
// string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& table() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}
}  // namespace

void ComponentRegistry::add(std::string typeName, Factory factory) { table()[std::move(typeName)] = std::move(factory); }

bool ComponentRegistry::contains(std::string_view typeName) { return table().find(typeName) != table().end(); }

std::unique_ptr<Component> ComponentRegistry::create(std::string_view typeName) {
  auto it = table().find(typeName);
  // Each hit calls the factory anew; the table itself keeps no components.
  return it == table().end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::names() {
  std::vector<std::string> out;
  for (const auto& [name, factory] : table()) out.push_back(name);
  return out;
}

}  // namespace engine
