// Scene: node ownership, instantiate, deferred destroy, lifecycle passes and messages.
#include "engine/scene/Scene.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "engine/platform/Log.h"

namespace engine {

// Builds, runs and frees the node tree. In a live scene a component is attached, woken and queued
// in waitingToStart_, started by runStarts, then called by runFixedUpdate and runUpdate until
// flushDestroyed frees it. Destroy requests only set a flag and queue a handle, so hooks can ask
// for them in the middle of a pass. Whatever changes who may run must raise treeVersion_, because
// the started list and the check of waiting starts are reused while it stays the same. Hooks and
// message handlers go through guarded, so one that throws does not end the pass.
Scene::Scene(Role role) : role_(role) {}

Scene::~Scene() {
  // Every onDestroy runs before the first root is freed, so hooks can still reach the other trees.
  for (const auto& r : roots_) callOnDestroy(*r);
  roots_.clear();
}

template <class Hook>
void Scene::guarded(Component& c, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& e) {
    Log::error(std::string(c.typeName()) + "." + hookName + " failed: " + typeid(e).name() + ": " + e.what());
  } catch (...) {
    Log::error(std::string(c.typeName()) + "." + hookName + " failed with an unknown exception");
  }
}

// --- nodes ---

Node* Scene::createNode(std::string name, Node* parent) {
  if (parent && &parent->scene() != this) {
    Log::error("createNode: the parent of \"" + name + "\" belongs to another scene; made it a root");
    parent = nullptr;
  }
  std::unique_ptr<Node> node(new Node(*this, std::move(name)));
  Node* raw = node.get();
  node->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(std::move(node));
  treeChanged();
  SceneChanges::mark();
  return raw;
}

Node* Scene::root(int i) const {
  if (i < 0 || i >= rootCount()) return nullptr;
  return roots_[static_cast<std::size_t>(i)].get();
}

Node* Scene::find(std::string_view name) const {
  for (const auto& r : roots_)
    if (Node* hit = r->find(name)) return hit;
  return nullptr;
}

std::vector<Node*> Scene::preOrder() const {
  std::vector<Node*> out;
  for (const auto& r : roots_)
    r->walk([&out](Node& n) {
      out.push_back(&n);
      return true;
    });
  return out;
}

// Copies one node and recurses, filling `added` in pre-order. Nothing wakes here: until the
// recursion ends, map lacks the later nodes, and a reference to one of them would resolve to the
// original.
std::unique_ptr<Node> Scene::cloneTree(const Node& original, CloneMap& map, std::vector<Component*>& added) {
  std::unique_ptr<Node> copy(new Node(*this, original.name_));
  map.add(&original, copy.get());
  copy->active_ = original.active_;
  copy->localPosition_ = original.localPosition_;
  copy->localScale_ = original.localScale_;
  for (const auto& c : original.components_) {
    std::unique_ptr<Component> cc = c->clone();
    map.add(c.get(), cc.get());
    added.push_back(cc.get());
    attach(*copy, std::move(cc), false);
  }
  for (const auto& child : original.children_) {
    std::unique_ptr<Node> cc = cloneTree(*child, map, added);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

Node* Scene::instantiate(const Node& original) {
  CloneMap map;
  std::vector<Component*> added;
  std::unique_ptr<Node> copy = cloneTree(original, map, added);
  copy->localPosition_ = original.worldPosition();
  Node* raw = copy.get();
  roots_.push_back(std::move(copy));
  treeChanged();
  SceneChanges::mark();
  // All references are repointed before the first awake, so awake may follow them into the copy.
  // Raw pointers suffice because destroy() in a hook only queues.
  for (Component* c : added) guarded(*c, "onCloned", [&] { c->onCloned(map); });
  if (isLive())
    for (Component* c : added) wake(*c);
  return raw;
}

// --- components ---

void Scene::attach(Node& node, std::unique_ptr<Component> component, bool wakeNow) {
  Component& c = *component;
  c.node_ = &node;
  node.components_.push_back(std::move(component));
  treeChanged();
  SceneChanges::mark();
  if (wakeNow && isLive()) wake(c);
}

void Scene::wake(Component& c) {
  if (c.awoken_) return;
  // Set before the hook, so a component whose awake throws still gets onDestroy. Queuing it before
  // awake as well puts it ahead of any component its awake adds.
  c.awoken_ = true;
  waitingToStart_.push_back(c.handle());
  guarded(c, "awake", [&] { c.awake(); });
}

// --- destroy ---

void Scene::destroy(Node* node) {
  if (!node || node->destroyPending_) return;
  node->destroyPending_ = true;
  // Makes a pass already running recheck its remaining components and skip those under this node.
  treeChanged();
  nodesToDestroy_.push_back(node->handle());
}

void Scene::destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  treeChanged();
  componentsToDestroy_.push_back(component->handle());
}

void Scene::callOnDestroy(Node& node) {
  for (const auto& child : node.children_) callOnDestroy(*child);
  for (const auto& c : node.components_)
    if (c->awoken_) guarded(*c, "onDestroy", [&] { c->onDestroy(); });
}

void Scene::destroyNow(Node& node) {
  callOnDestroy(node);
  auto& list = node.siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &node; });
  if (it != list.end()) list.erase(it);
  treeChanged();
  SceneChanges::mark();
}

void Scene::destroyNow(Component& component) {
  if (component.awoken_) guarded(component, "onDestroy", [&] { component.onDestroy(); });
  auto& list = component.node_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
  treeChanged();
  SceneChanges::mark();
}

void Scene::flushDestroyed() {
  // onDestroy may ask for more destroys; they join the queues and are handled here too.
  while (!componentsToDestroy_.empty() || !nodesToDestroy_.empty()) {
    auto components = std::move(componentsToDestroy_);
    componentsToDestroy_.clear();
    for (auto& h : components)
      if (Component* c = h.get()) destroyNow(*c);
    auto nodes = std::move(nodesToDestroy_);
    nodesToDestroy_.clear();
    // If a node and its child were both queued, freeing the parent first leaves the child's handle
    // null, and it is passed over.
    for (auto& h : nodes)
      if (Node* n = h.get()) destroyNow(*n);
  }
  std::erase_if(waitingToStart_, [](const Handle<Component>& h) { return !h; });
}

// --- lifecycle passes ---

static bool runnable(const Component& c) {
  return !c.isDestroyPending() && !c.node()->isDestroyPending() && c.node()->activeInHierarchy();
}

// Suppose two components wait under inactive nodes at version 7. The first call finds neither
// runnable and records 7, so later calls return at once; setActive raises the version to 8 and the
// next call looks again.
void Scene::runStarts() {
  // Those that could not start stay unable until the tree changes.
  if (waitingToStart_.empty() || startsCheckedVersion_ == treeVersion_) return;
  const std::uint64_t version = treeVersion_;
  // Starts may add components; those wait for the next pass (the snapshot below).
  std::vector<Handle<Component>> batch = std::move(waitingToStart_);
  waitingToStart_.clear();
  std::vector<Handle<Component>> later;
  for (auto& h : batch) {
    Component* c = h.get();
    if (!c) continue;
    if (!runnable(*c)) {
      later.push_back(h);
      continue;
    }
    // Set before start, so a start that throws is not repeated. The version rises because the
    // component now belongs in the started list.
    c->started_ = true;
    treeChanged();
    guarded(*c, "start", [&] { c->start(); });
  }
  later.insert(later.end(), waitingToStart_.begin(), waitingToStart_.end());
  waitingToStart_ = std::move(later);
  if (treeVersion_ == version) startsCheckedVersion_ = version;  // none started, nothing changed
}

std::shared_ptr<const Scene::ComponentList> Scene::startedComponents() const {
  if (startedList_ && startedListVersion_ == treeVersion_) return startedList_;
  auto list = std::make_shared<ComponentList>();
  for (const auto& r : roots_)
    r->walk([&list](Node& n) {
      for (const auto& c : n.components_)
        if (c->started_) list->push_back({c.get(), c->handle(), runnable(*c)});
      return true;
    });
  startedList_ = std::move(list);
  startedListVersion_ = treeVersion_;
  return startedList_;
}

template <class Call>
void Scene::runStarted(const char* hookName, Call&& call) {
  const auto components = startedComponents();
  const std::uint64_t version = treeVersion_;
  for (const Started& s : *components) {
    const bool unchanged = treeVersion_ == version;  // the list's answers still hold
    // Nothing has been freed while the version is unchanged, so the raw pointer still holds. If
    // the third component's update raises it from 12 to 13, the fourth onwards are looked up by
    // handle and tested afresh.
    Component* c = unchanged ? s.component : s.handle.get();
    if (!c || !(unchanged ? s.runnable : runnable(*c))) continue;
    guarded(*c, hookName, [&] { call(*c); });
  }
}

void Scene::runFixedUpdate(float dt) {
  runStarted("fixedUpdate", [dt](Component& c) { c.fixedUpdate(dt); });
}

void Scene::runUpdate(float dt) {
  runStarted("update", [dt](Component& c) { c.update(dt); });
}

void Scene::applicationPause(bool paused) {
  // Goes by awoken_, so components on inactive nodes or still waiting to start are told too.
  for (Node* n : preOrder())
    for (const auto& c : n->components_)
      if (c->awoken_) guarded(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
}

// --- messages ---

bool Scene::sendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
  // Unlike find, this passes over inactive nodes and nodes due to be destroyed, so a later node of
  // the same name can receive the message.
  Node* target = nullptr;
  for (Node* n : preOrder())
    if (n->name() == objectName && n->activeInHierarchy() && !n->isDestroyPending()) {
      target = n;
      break;
    }
  bool received = false;
  if (target) {
    // A separate list of handles, because a handler may add components to this node and so move
    // components_ in memory.
    std::vector<Handle<Component>> components;
    for (const auto& c : target->components_) components.push_back(c->handle());
    for (auto& h : components) {
      Component* c = h.get();
      if (!c) continue;
      if (const Component::MessageHandler* handler = c->findMessageHandler(method)) {
        // Counts as received even if the handler throws.
        received = true;
        Component::MessageHandler call = *handler;  // the handler may replace itself
        guarded(*c, "message", [&] { call(text); });
      }
    }
  }
  if (!received)
    Log::error("message " + std::string(method) + " for object \"" + std::string(objectName) +
               "\" has no receiver (no active object of that name answers it)");
  return received;
}

// The name is looked up at delivery, so the target need not exist yet.
void Scene::postMessage(std::string objectName, std::string method, std::string text) {
  messages_.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void Scene::deliverMessages() {
  // Messages posted while delivering wait for the next frame.
  std::deque<Message> batch;
  batch.swap(messages_);
  for (const Message& m : batch) sendMessage(m.objectName, m.method, m.text);
}

}  // namespace engine
