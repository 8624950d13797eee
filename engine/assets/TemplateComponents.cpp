/*
 * Keeps the table from type name to field loader, where setting a name again replaces its loader.
 */
#include "engine/assets/TemplateComponents.h"

#include <map>

namespace engine {
namespace {

// Built on the first call, so registration during static initialisation finds it ready.
std::map<std::string, TemplateComponents::Loader, std::less<>>& loaders() {
  static std::map<std::string, TemplateComponents::Loader, std::less<>> table;
  return table;
}

}  // namespace

void TemplateComponents::setLoader(std::string typeName, Loader loader) { loaders()[std::move(typeName)] = std::move(loader); }

const TemplateComponents::Loader* TemplateComponents::loader(std::string_view typeName) {
  auto it = loaders().find(typeName);
  return it == loaders().end() || !it->second ? nullptr : &it->second;
}

}  // namespace engine
