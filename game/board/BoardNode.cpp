/*
 * Builds a board part's node from a template and binds the part to it.
 */
#include "game/board/BoardNode.h"

#include "engine/scene/Scene.h"
#include "framework/FC.h"

namespace hotfix {

engine::Node* BoardNode::make(const char* templateName, engine::Node* parent, FW::Bindable& part) {
  engine::Node* node = FW::FC::Res->getInstanceSync(templateName);
  // A missing template still yields a node, empty but carrying its name.
  if (!node) node = parent->scene().createNode(templateName);
  node->setParent(parent);
  node->setLocalScale({1, 1, 1});
  FW::FC::UIFormat(part, node);
  return node;
}

}  // namespace hotfix
