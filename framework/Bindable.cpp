/*
 * Logs a failed component binding, naming the node by a path such as root/panel/title, built by
 * climbing parents up to the binding root.
 */
#include "framework/Bindable.h"

#include "engine/platform/Log.h"

namespace FW {

void BindTable::reportMissingComponent(const engine::Node& node, const std::string& component) const {
  std::string path = node.name();
  for (const engine::Node* p = &node; p != root_ && p->parent(); p = p->parent()) path = p->parent()->name() + "/" + path;
  engine::Log::error("binding: node \"" + path + "\" has no " + component + "; the member is set to null");
}

}  // namespace FW
