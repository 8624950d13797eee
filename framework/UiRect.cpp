/*
 * Creates, places and resizes UI rectangles; both sizing calls go through rectOf, which adds the
 * component when it is missing.
 */
#include "framework/UiRect.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace FW {
namespace {

engine::RectTransform& rectOf(engine::Node& node) {
  if (auto* rect = node.getComponent<engine::RectTransform>()) return *rect;
  return *node.addComponent<engine::RectTransform>();
}

}  // namespace

engine::Node* createRectNode(engine::Node& parent, std::string name) {
  engine::Node* node = parent.scene().createNode(std::move(name), &parent);
  node->addComponent<engine::RectTransform>();
  return node;
}

// Overwrites whatever local position and scale an earlier re-parenting left, so call it after
// setParent, as ViewLayer::addChild does.
void fillArea(engine::Node& node, float w, float h) {
  node.setLocalPosition({0, 0, 0});
  node.setLocalScale(engine::Vec3::one());
  setRectSize(node, w, h);
}

void setRectSize(engine::Node& node, float w, float h) { rectOf(node).setSize({w, h}); }

}  // namespace FW
