#pragma once
// TemplateBuilder: turns a TemplateDesc into a tree of nodes with their components, in a
// scene (normally a template store, Scene::Role::Templates, whose copies the package hands
// out). Components are made by type name through the ComponentRegistry and filled by their
// TemplateComponents loader; references between nodes are wired once the whole tree exists.
//
// Nothing in a template stops the build: an unknown component type, a bad field or a missing
// sprite is one log line naming the template, the node and the field, and the rest loads.
#include "engine/assets/FieldReader.h"
#include "engine/assets/TemplateDesc.h"

namespace engine {

class Node;
class Scene;

class TemplateBuilder {
 public:
  // The root of the new tree (a root of `scene`).
  static Node* build(const TemplateDesc& desc, Scene& scene, const TemplateSources& sources);
};

}  // namespace engine
