#pragma once
// Scene: owns every node (roots in creation order, each owning its subtree) and runs the
// component lifecycle. The frame loop (engine/loop) drives the passes below; tests do too,
// through the loop's test driver. A scene does not know about time, input or drawing.
//
// Changing the tree during a pass is safe: each pass works on a snapshot of the components
// taken when it begins. Components added during a pass are not called in that pass; a
// component whose node was deactivated or destroyed earlier in the pass is skipped.
// Destroys only take effect in flushDestroyed(), which the loop calls at the end of the
// frame; until then the destroyed nodes stay in the tree and are still found by name.
//
// A template store (Role::Templates) holds template trees for instantiation: its
// components never wake, start or update.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

class Scene {
 public:
  enum class Role { Live, Templates };
  explicit Scene(Role role = Role::Live);
  // Destroys every node at once (onDestroy runs in a live scene).
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Role role() const { return role_; }
  bool isLive() const { return role_ == Role::Live; }

  // --- nodes ---
  // A new active node at the origin with scale 1, the last child of `parent` (or a root).
  Node* createNode(std::string name, Node* parent = nullptr);
  // A deep copy of `original` and its subtree (names, active flags, placement, components),
  // possibly from another scene. The copy is a new root placed where the original lies in
  // the world, with the original's local scale. Its components wake after the whole tree
  // is built and every onCloned has run.
  Node* instantiate(const Node& original);
  int rootCount() const { return static_cast<int>(roots_.size()); }
  Node* root(int i) const;
  // Pre-order over the roots in order, inactive nodes included; nullptr quietly.
  Node* find(std::string_view name) const;
  // Every node, pre-order over the roots (a snapshot: safe to change the tree afterwards).
  std::vector<Node*> preOrder() const;
  // The first component of type T in pre-order, or nullptr.
  template <class T>
  T* findComponent() const {
    for (Node* n : preOrder())
      if (T* t = n->getComponent<T>()) return t;
    return nullptr;
  }

  // --- destroy (deferred) ---
  void destroy(Node* node);
  void destroy(Component* component);
  // Frees everything asked for since the last flush: onDestroy of every woken component
  // (children before parents), then the objects themselves. A destroy asked for during
  // the flush is carried out in the same flush.
  void flushDestroyed();

  // --- lifecycle passes, in the order the loop calls them ---
  // Starts every component waiting to start whose node is active in the hierarchy.
  void runStarts();
  void runFixedUpdate(float dt);
  void runUpdate(float dt);
  void applicationPause(bool paused);

  // --- messages by object name ---
  // Calls the `method` handler of every component of the first active node named
  // `objectName`. Returns false (with an error log) when nothing received it.
  bool sendMessage(std::string_view objectName, std::string_view method, const std::string& text);
  // Queues a message for deliverMessages(), which the loop runs early in each frame.
  void postMessage(std::string objectName, std::string method, std::string text);
  void deliverMessages();

 private:
  friend class Node;
  std::vector<std::unique_ptr<Node>> roots_;
  Role role_;
  std::vector<Handle<Component>> waitingToStart_;
  std::vector<Handle<Node>> nodesToDestroy_;
  std::vector<Handle<Component>> componentsToDestroy_;
  struct Message {
    std::string objectName, method, text;
  };
  std::deque<Message> messages_;
  // The started components in pre-order, each with whether it could run then, kept between
  // passes while nothing that decides either has changed: a scene at rest walks nothing.
  // Passes hold the list they began with, so a change during a pass makes a new list and
  // leaves theirs whole; after such a change the pass asks each component afresh.
  struct Started {
    Component* component;
    Handle<Component> handle;
    bool runnable;
  };
  using ComponentList = std::vector<Started>;
  std::uint64_t treeVersion_ = 0;
  mutable std::uint64_t startedListVersion_ = ~std::uint64_t{0};
  mutable std::shared_ptr<const ComponentList> startedList_;
  // The version at which every component waiting to start was found unable to start.
  std::uint64_t startsCheckedVersion_ = ~std::uint64_t{0};

  void wake(Component& c);
  void attach(Node& node, std::unique_ptr<Component> component, bool wakeNow);
  std::unique_ptr<Node> cloneTree(const Node& original, CloneMap& map, std::vector<Component*>& added);
  // Nodes added, freed, re-parented, reordered, activated or deactivated; components added,
  // freed or started; a destroy asked for.
  void treeChanged() { ++treeVersion_; }
  std::shared_ptr<const ComponentList> startedComponents() const;
  template <class Call>
  void runStarted(const char* hookName, Call&& call);
  void destroyNow(Node& node);
  void destroyNow(Component& component);
  void callOnDestroy(Node& node);
  template <class Hook>
  void guarded(Component& c, const char* hookName, Hook&& hook);
};

}  // namespace engine
