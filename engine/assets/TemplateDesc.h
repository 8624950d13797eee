#pragma once
// A parsed template: the neutral description of a node tree and its components, as read from
// a template file. It holds no engine objects: sprites, materials and component types are only
// names here, resolved when TemplateBuilder turns the description into nodes. The file format
// is described in engine/assets/README.md.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/util/Math.h"

namespace engine {

struct ComponentDesc {
  std::string type;       // registered component type name, e.g. "Image"
  nlohmann::json fields;  // the component's object without its "type" key
};

struct NodeDesc {
  std::string name;
  std::string path;  // names from the template root down to this node, joined by '/', for logs
  bool active = true;
  Vec3 position{0, 0, 0};
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDesc> components;
  std::vector<NodeDesc> children;
};

struct TemplateDesc {
  std::string name;  // the asset name the template was loaded as
  NodeDesc root;
};

}  // namespace engine
