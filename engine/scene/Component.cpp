// Component bookkeeping that needs the Node and Scene definitions.
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

Node* CloneMap::map(Node* original) const {
  // A null reference is not in the table, so it comes back as null and callers need no check of
  // their own.
  auto it = nodes_.find(original);
  return it == nodes_.end() ? original : it->second;
}

Component* CloneMap::map(Component* original) const {
  auto it = components_.find(original);
  return it == components_.end() ? original : it->second;
}

Scene& Component::scene() const { return node_->scene(); }

void Component::destroy() {
  if (node_) node_->scene().destroy(this);
}

void Component::onMessage(std::string method, MessageHandler handler) {
  // A name has at most one entry: registering "open" twice keeps the first slot, now holding the
  // second handler.
  for (auto& [name, h] : handlers_)
    if (name == method) {
      h = std::move(handler);
      return;
    }
  handlers_.emplace_back(std::move(method), std::move(handler));
}

// The pointer aims into handlers_, so a later onMessage may invalidate it or change what it calls;
// Scene::sendMessage copies the handler before running it.
const Component::MessageHandler* Component::findMessageHandler(std::string_view method) const {
  for (const auto& [name, h] : handlers_)
    if (name == method) return &h;
  return nullptr;
}

}  // namespace engine
