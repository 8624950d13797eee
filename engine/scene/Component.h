#pragma once
// Component: behaviour attached to a Node. The Scene calls the lifecycle hooks below; a
// component never calls them itself. Every concrete component has a static type name
// (used by the template loader, the registry and log lines) and can be cloned, because
// instantiating a template copies every component of the tree.
//
// Lifecycle, all on the main thread:
//   awake        when the component is added to a node of a live scene, or when the tree it
//                belongs to has been instantiated (all awakes of one instantiate run before
//                any of their starts). Runs whatever the node's active state. Components in a
//                template store never wake.
//   start        once, at the beginning of the first fixed-step or update pass that finds the
//                node active in the hierarchy. A component added or instantiated during a
//                frame therefore starts in a later pass, after every call made to it in that
//                frame.
//   fixedUpdate  every fixed step (dt = the fixed step, scaled), only after start and while
//                the node is active in the hierarchy.
//   update       every frame (dt = the frame time, scaled), same conditions.
//   onDestroy    when the component or its node is really destroyed (end of the frame), if
//                it had woken.
//   onApplicationPause  true when the app goes to the background, false when it returns.
// An exception that escapes a hook is logged at error level and the frame goes on.
//
// Messages: a component may answer named messages carrying one text (see Scene::sendMessage).
// Register handlers in awake, so clones register their own.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

class Node;
class Scene;
class Component;

// Maps originals of an instantiated tree to their copies, so a component that refers to
// another node or component of the same template can point at the copy instead.
class CloneMap {
 public:
  void add(const Node* original, Node* copy) { nodes_[original] = copy; }
  void add(const Component* original, Component* copy) { components_[original] = copy; }
  // The copy of `original`, or `original` itself when it lies outside the cloned tree.
  Node* map(Node* original) const;
  Component* map(Component* original) const;
  template <class T>
  T* mapAs(T* original) const {
    if constexpr (std::is_base_of_v<Node, T>) return static_cast<T*>(map(static_cast<Node*>(original)));
    else return static_cast<T*>(map(static_cast<Component*>(original)));
  }

 private:
  std::unordered_map<const Node*, Node*> nodes_;
  std::unordered_map<const Component*, Component*> components_;
};

class Component : public SceneObject {
 public:
  ~Component() override = default;

  // --- identity ---
  // The class's static name (e.g. "Button"); subclasses of ComponentOf get it from TypeName.
  virtual std::string_view typeName() const = 0;
  // A copy of this component's settings, not attached to any node.
  virtual std::unique_ptr<Component> clone() const = 0;

  // --- placement ---
  Node* node() const { return node_; }
  Scene& scene() const;
  Handle<Component> handle() { return Handle<Component>(this); }

  // --- destroy: removed at the end of the frame (onDestroy runs then) ---
  void destroy();
  bool isDestroyPending() const { return destroyPending_; }
  bool hasStarted() const { return started_; }

  // --- messages ---
  using MessageHandler = std::function<void(const std::string& text)>;
  void onMessage(std::string method, MessageHandler handler);
  // The handler registered for `method`, or nullptr.
  const MessageHandler* findMessageHandler(std::string_view method) const;

 protected:
  Component() = default;
  // Copies settings only: the copy is unattached, unwoken and has no message handlers.
  Component(const Component& other) : SceneObject(other) {}
  Component& operator=(const Component&) = delete;

  // --- lifecycle hooks (see the file comment) ---
  virtual void awake() {}
  virtual void start() {}
  virtual void update(float dt) {}
  virtual void fixedUpdate(float dt) {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool paused) {}
  // After instantiate, before awake: repoint references into the cloned tree.
  virtual void onCloned(const CloneMap& map) {}

 private:
  friend class Scene;
  friend class Node;
  Node* node_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  std::vector<std::pair<std::string, MessageHandler>> handlers_;
};

// Supplies typeName() and clone() from the class itself: `class Button : public
// ComponentOf<Button> { public: static constexpr std::string_view TypeName = "Button"; ... }`.
// A component derived from another one names both: `ComponentOf<CustomImage, Image>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  std::string_view typeName() const override { return Derived::TypeName; }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

}  // namespace engine
