/*
 * Creates the nodes of a description depth first, each parent before its children, and fills the
 * components on the way. References are queued in deferred_ during the walk and run after it, so a
 * field may point to a node created later than its own.
 */
#include "engine/assets/TemplateBuilder.h"

#include <functional>
#include <vector>

#include "engine/assets/TemplateComponents.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NodePath.h"

namespace engine {
namespace {

// The node at a path of child names: from `from` downwards, or from `root` with a leading '/'.
Node* nodeAtPath(Node* root, Node* from, std::string_view path) {
  if (!path.empty() && path.front() == '/') return childAtPath(root, path.substr(1));
  return childAtPath(from, path);
}

class Build {
 public:
  Build(const TemplateDesc& desc, Scene& scene, const TemplateSources& sources)
      : desc_(desc), scene_(scene), sources_(sources) {}

  Node* run() {
    Node* root = node(desc_.root, nullptr);
    root_ = root;
    for (auto& wire : deferred_) wire();
    return root;
  }

 private:
  Node* node(const NodeDesc& d, Node* parent) {
    Node* n = scene_.createNode(d.name, parent);
    // Only the outermost call finds root_ null, so it keeps naming the top node throughout the
    // recursion.
    if (!root_) root_ = n;
    n->setLocalPosition(d.position);
    n->setLocalScale(d.scale);
    for (const ComponentDesc& c : d.components) component(d, c, *n);
    for (const NodeDesc& child : d.children) node(child, n);
    // Applied after the components and children are in place, so an inactive node still gets its
    // whole subtree.
    n->setActive(d.active);
    return n;
  }

  void component(const NodeDesc& d, const ComponentDesc& c, Node& n) {
    auto made = ComponentRegistry::create(c.type);
    if (!made) {
      Log::error("template \"" + desc_.name + "\", node \"" + d.path + "\": unknown component type \"" + c.type +
                 "\"; skipped");
      return;
    }
    // The node takes ownership; the returned pointer is what the loader fills.
    Component* added = n.addComponent(std::move(made));
    Node* self = &n;
    // Both lambdas capture `this`, which holds because run() calls the queued wires while the
    // Build object still exists. root_ is read when a path is resolved, not when the lambda is
    // made.
    FieldReader reader(
        desc_, d, c, sources_, [this, self](const std::string& path) { return nodeAtPath(root_, self, path); },
        [this](std::function<void()> wire) { deferred_.push_back(std::move(wire)); });
    // Without a loader nothing is read, so finish() logs each field of the component as unknown.
    if (const auto* load = TemplateComponents::loader(c.type)) (*load)(*added, reader);
    reader.finish();
  }

  const TemplateDesc& desc_;
  Scene& scene_;
  const TemplateSources& sources_;
  Node* root_ = nullptr;
  std::vector<std::function<void()>> deferred_;
};

}  // namespace

Node* TemplateBuilder::build(const TemplateDesc& desc, Scene& scene, const TemplateSources& sources) {
  TemplateComponents::registerEngineTypes();
  return Build(desc, scene, sources).run();
}

}  // namespace engine
