#pragma once
// Node: one object of the scene tree. It has a name, an own active flag, a parent and
// ordered children, a placement (local position and scale; rotation is always identity)
// and components. Nodes are made and owned by a Scene (Scene::createNode, instantiate);
// a node without a parent is a root of its scene.
//
// Sibling order matters: it is the UI's draw order and the tie-break of the world
// renderer. Child 0 comes first (drawn first, i.e. furthest behind).
//
// Keep nodes across frames only through Handle<Node>: a destroyed node is freed at the end
// of the frame. This file knows nothing of drawing, input or time; it counts its changes of
// tree and placement in SceneChanges, like every other thing a frame is drawn from.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneChanges.h"
#include "engine/util/Math.h"

namespace engine {

class Scene;

// What setParent preserves.
enum class KeepPlacement {
  World,  // world position and scale stay; local values are recomputed
  Local,  // local position and scale stay; the world placement follows the new parent
};

class Node : public SceneObject {
 public:
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Scene& scene() const { return *scene_; }
  Handle<Node> handle() { return Handle<Node>(this); }

  // --- name (compared exactly, case-sensitive) ---
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // --- activity: a node is active in the hierarchy when it and all its ancestors are ---
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  // --- hierarchy ---
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Child i (0-based), or nullptr when i is out of range.
  Node* child(int i) const;
  // The position among the parent's children (or among the scene's roots).
  int siblingIndex() const;
  // Moves the node to position `index` among its siblings, clamped to the valid range.
  void setSiblingIndex(int index);
  // Makes the node the last child of `parent` (nullptr: a root). Refused with an error log
  // when `parent` is the node itself, one of its descendants, or belongs to another scene.
  void setParent(Node* parent, KeepPlacement keep = KeepPlacement::World);
  bool isAncestorOf(const Node& other) const;

  // --- placement ---
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { SceneChanges::assign(localPosition_, p); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { SceneChanges::assign(localScale_, s); }
  // Local space to world space, through every ancestor.
  Affine worldTransform() const;
  Vec3 worldPosition() const { return worldTransform().offset; }
  void setWorldPosition(Vec3 p);
  Vec3 worldScale() const { return worldTransform().scale; }

  // --- components, in the order they were added ---
  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    return static_cast<T*>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  // Takes ownership; wakes the component at once in a live scene. Returns it.
  Component* addComponent(std::unique_ptr<Component> component);
  // The first component that is a T (or a subclass of T), or nullptr.
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  int componentCount() const { return static_cast<int>(components_.size()); }
  Component* component(int i) const;

  // --- lookup: depth-first pre-order from this node itself, inactive nodes included ---
  // The first node named exactly `name`, or nullptr (nothing is logged).
  Node* find(std::string_view name);
  // Visits this node and its subtree in pre-order (sibling order). `visit` returns false to
  // skip the subtree below the node it was given. The tree must not change during the walk:
  // use preOrder() for a snapshot when the visitor may add, move or destroy nodes.
  template <class Visit>
  void walk(Visit&& visit) {
    if (!visit(*this)) return;
    for (const auto& c : children_) c->walk(visit);
  }
  std::vector<Node*> preOrder();

  // --- destroy: the node and its subtree are freed at the end of the frame ---
  void destroy();
  // True once destroy was asked for this node or one of its ancestors.
  bool isDestroyPending() const;

 private:
  friend class Scene;
  Node(Scene& scene, std::string name);
  std::vector<std::unique_ptr<Node>>& siblings();

  Scene* scene_;
  std::string name_;
  bool active_ = true;
  bool destroyPending_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_;
  Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
