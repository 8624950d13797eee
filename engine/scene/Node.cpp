// Node: hierarchy, placement and component ownership. Lifecycle calls live in Scene.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

// Each node sits in one owning list, its parent's children_ or the scene's roots_, and finds its
// activity, placement and pending destruction by walking parent_ links up to the root. Changes to
// the tree raise the scene's tree version, which tells the lifecycle passes that their kept
// answers are stale. Attaching components and destroying nodes is handed to the Scene.
Node::Node(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Node::~Node() {
  // Children go first so that, while a component dies, its node is still whole.
  children_.clear();
  // Left alone, members would die in reverse order of declaration, components_ before children_,
  // so the order has to be spelled out.
  components_.clear();
}

void Node::setActive(bool active) {
  if (SceneChanges::assign(active_, active)) scene_->treeChanged();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

Node* Node::child(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(i)].get();
}

// The answer follows parent_, so setParent calls this once before and once after changing parent_
// to reach the old and the new list.
std::vector<std::unique_ptr<Node>>& Node::siblings() {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int Node::siblingIndex() const {
  auto& list = const_cast<Node*>(this)->siblings();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::setSiblingIndex(int index) {
  auto& list = siblings();
  int from = siblingIndex();
  // The index counts positions after the node has been taken out. In [A, B, C, D], moving B to 2
  // leaves [A, C, D], and inserting at 2 gives [A, C, B, D].
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  scene_->treeChanged();
  SceneChanges::mark();
}

bool Node::isAncestorOf(const Node& other) const {
  for (const Node* n = other.parent_; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

void Node::setParent(Node* parent, KeepPlacement keep) {
  if (parent == this || (parent && isAncestorOf(*parent))) {
    Log::error("setParent: node \"" + name_ + "\" cannot become a child of itself or of its own descendant");
    return;
  }
  if (parent && parent->scene_ != scene_) {
    Log::error("setParent: node \"" + name_ + "\" and its new parent belong to different scenes; instantiate it instead");
    return;
  }
  // Read before parent_ changes, since it is computed through the old ancestors.
  const Affine world = worldTransform();
  auto& from = siblings();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  // Taking ownership first keeps erase from freeing this node.
  std::unique_ptr<Node> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  siblings().push_back(std::move(self));
  scene_->treeChanged();
  SceneChanges::mark();
  if (keep == KeepPlacement::World) {
    const Affine parentWorld = parent ? parent->worldTransform() : Affine{};
    localPosition_ = parentWorld.applyInverse(world.offset);
    const Vec3 ps = parentWorld.scale;
    // A node of world scale 6 under a parent of scale 2 gets local scale 3; on an axis where the
    // parent's scale is 0 the old local scale stays.
    localScale_ = {ps.x != 0 ? world.scale.x / ps.x : localScale_.x, ps.y != 0 ? world.scale.y / ps.y : localScale_.y,
                   ps.z != 0 ? world.scale.z / ps.z : localScale_.z};
  }
}

Affine Node::worldTransform() const {
  Affine local{localScale_, localPosition_};
  return parent_ ? parent_->worldTransform().compose(local) : local;
}

void Node::setWorldPosition(Vec3 p) {
  SceneChanges::assign(localPosition_, parent_ ? parent_->worldTransform().applyInverse(p) : p);
}

Component* Node::addComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  scene_->attach(*this, std::move(component), true);
  return raw;
}

Component* Node::component(int i) const {
  if (i < 0 || i >= componentCount()) return nullptr;
  return components_[static_cast<std::size_t>(i)].get();
}

Node* Node::find(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& c : children_)
    if (Node* hit = c->find(name)) return hit;
  return nullptr;
}

std::vector<Node*> Node::preOrder() {
  std::vector<Node*> out;
  walk([&out](Node& n) {
    out.push_back(&n);
    return true;
  });
  return out;
}

void Node::destroy() { scene_->destroy(this); }

// destroy flags only the node it was asked for, so descendants learn of it through their
// ancestors.
bool Node::isDestroyPending() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->destroyPending_) return true;
  return false;
}

}  // namespace engine
