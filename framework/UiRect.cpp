#include "framework/UiRect.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace FW {

engine::Node* createRectNode(engine::Node& parent, std::string name) {
  return parent.scene().createNode(std::move(name), &parent);
}

void fillArea(engine::Node& node, float w, float h) {
  node.setLocalPosition({0, 0, 0});
  node.setLocalScale(engine::Vec3::one());
  setRectSize(node, w, h);
}

void setRectSize(engine::Node& node, float w, float h) {}

}  // namespace FW
