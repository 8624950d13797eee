/*
 * Runs scenes, nodes and components through short scripted lives and checks the outcome, often as
 * an exact sequence of hook calls. Spies in a test append to one shared journal, so a single
 * comparison shows which hooks ran, in what order, and which did not run. The helper frame() plays
 * one turn of the main loop: starts, then updates, then the freeing of destroyed objects. Fixed
 * updates and posted messages are not part of it, so tests that need them call those passes
 * themselves. Templates live in a separate scene whose components stay asleep until a copy is
 * instantiated into a live one.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

using namespace engine;

namespace {

// Records every lifecycle call as "<tag>.<hook>" into a shared journal.
class Spy : public ComponentOf<Spy> {
 public:
  // Returned by typeName(), used as the registry key, and put before the hook name when a hook
  // fails, as in "Spy.update failed".
  static constexpr std::string_view TypeName = "Spy";
  // Needed wherever a spy is made without arguments: by the registry, or by addComponent<Spy>().
  Spy() = default;
  // The journal is borrowed, so it must stay alive for as long as hooks may run. A copied spy
  // writes to the same journal under the same tag.
  Spy(std::vector<std::string>* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  // Each runs after its hook has been noted, so whatever the callback causes is journalled later
  // than the hook itself.
  std::function<void(Spy&)> onStart, onUpdate;
  // Raised before onUpdate is called, so the callback reads 1 during the first update. It counts
  // without a journal too.
  int updates = 0;

 protected:
  void note(const char* hook) {
    if (journal_) journal_->push_back(tag_ + "." + hook);
  }
  void awake() override { note("awake"); }
  void start() override {
    note("start");
    if (onStart) onStart(*this);
  }
  void update(float) override {
    ++updates;
    note("update");
    if (onUpdate) onUpdate(*this);
  }
  void fixedUpdate(float) override { note("fixed"); }
  void onDestroy() override { note("destroy"); }

 private:
  std::vector<std::string>* journal_ = nullptr;
  std::string tag_;
};

// Derives from Spy through ComponentOf, so a lookup for Spy finds it as well, while typeName()
// gives its own name. It adds no behaviour.
class SubSpy : public ComponentOf<SubSpy, Spy> {
 public:
  static constexpr std::string_view TypeName = "SubSpy";
  using ComponentOf::ComponentOf;
};

// Holds a reference to another node; onCloned repoints it into the copy.
class Link : public ComponentOf<Link> {
 public:
  static constexpr std::string_view TypeName = "Link";
  Node* target = nullptr;

 protected:
  // At this point target still holds the template's node, which is the key the map needs to give
  // the matching node of the copy.
  void onCloned(const CloneMap& map) override { target = map.map(target); }
};

class Receiver : public ComponentOf<Receiver> {
 public:
  static constexpr std::string_view TypeName = "Receiver";
  std::vector<std::string> got;

 protected:
  void awake() override {
    // Registered in awake, which a live scene runs as the component is added, so messages can
    // arrive before the first frame. The handler captures this and is valid only while the
    // component lives.
    onMessage("onAnswer", [this](const std::string& t) { got.push_back(t); });
  }
};

// The order matters: starts come first so that a component is started before its first update, and
// the flush comes last so that destroyed nodes can still be found during both passes.
void frame(Scene& s, float dt = 0.02f) {
  s.runStarts();
  s.runUpdate(dt);
  s.flushDestroyed();
}

}  // namespace

TEST(Scene, FindsByExactNameInPreOrderIncludingInactiveNodes) {
  Scene s;
  Node* root = s.createNode("root");
  Node* a = s.createNode("a", root);
  Node* hidden = s.createNode("item", a);
  hidden->setActive(false);
  a->setActive(false);
  Node* later = s.createNode("item", root);  // same name, later in pre-order

  // Two nodes share the name. The search goes down into a before it reaches root's second child,
  // so the deeper one wins; a level-by-level search would return later.
  EXPECT_EQ(root->find("item"), hidden);
  EXPECT_EQ(root->find("root"), root);  // the search starts at the node itself
  EXPECT_EQ(later->find("item"), later);
  EXPECT_EQ(root->find("Item"), nullptr);  // case-sensitive
  EXPECT_EQ(root->find("ite"), nullptr);
  EXPECT_EQ(s.find("a"), a);
}

TEST(Scene, InstantiateMakesAnIndependentDeepCopyPlacedAsTheTemplate) {
  Scene store(Scene::Role::Templates);
  Node* parent = store.createNode("holder");
  parent->setLocalPosition({10, 0, 0});
  parent->setLocalScale({2, 2, 1});
  Node* tmpl = store.createNode("tile", parent);
  tmpl->setLocalPosition({1, 1, 0});
  tmpl->setLocalScale({3, 3, 1});
  Node* icon = store.createNode("icon", tmpl);
  icon->setActive(false);
  icon->setLocalPosition({0, 0, -1});
  auto* link = tmpl->addComponent<Link>();
  link->target = icon;
  std::vector<std::string> journal;
  // Added under the type SubSpy but looked up as Spy below, which checks that copying keeps the
  // real type.
  icon->addComponent<SubSpy>(&journal, "icon");
  EXPECT_TRUE(journal.empty()) << "template components never wake";

  Scene live;
  Node* copy = live.instantiate(*tmpl);
  Node* copy2 = live.instantiate(*tmpl);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, copy2);
  EXPECT_EQ(copy->parent(), nullptr);
  EXPECT_EQ(live.rootCount(), 2);
  // The copy becomes a root, so the holder's transform has to be folded into its position: x = 10
  // + 2 * 1 = 12 and y = 0 + 2 * 1 = 2. The scale is not folded in: it stays 3, where the world
  // scale would be 6.
  EXPECT_EQ(copy->worldPosition(), Vec3(12, 2, 0));  // the template's world position
  EXPECT_EQ(copy->localScale(), Vec3(3, 3, 1));      // and its local scale
  Node* copyIcon = copy->find("icon");
  ASSERT_NE(copyIcon, nullptr);
  EXPECT_NE(copyIcon, icon);
  EXPECT_FALSE(copyIcon->activeSelf());
  EXPECT_EQ(copyIcon->localPosition(), Vec3(0, 0, -1));
  EXPECT_EQ(copy->getComponent<Link>()->target, copyIcon);
  EXPECT_NE(copyIcon->getComponent<Spy>(), icon->getComponent<Spy>());
  EXPECT_EQ(copyIcon->getComponent<Spy>()->typeName(), "SubSpy");
  // One awake for each of the two copies. The icon is inactive in both, so awake does not wait for
  // activation as start does.
  EXPECT_EQ(journal, (std::vector<std::string>{"icon.awake", "icon.awake"}));

  // Changes to the copy must not show in the template, neither on its top node nor further down.
  copy->setName("changed");
  copyIcon->setLocalPosition({5, 5, 5});
  EXPECT_EQ(tmpl->name(), "tile");
  EXPECT_EQ(icon->localPosition(), Vec3(0, 0, -1));
}

TEST(Scene, AllAwakesOfAnInstantiateRunBeforeAnyStart) {
  std::vector<std::string> journal;
  Scene store(Scene::Role::Templates);
  Node* tmpl = store.createNode("t");
  tmpl->addComponent<Spy>(&journal, "parent");
  store.createNode("c", tmpl)->addComponent<Spy>(&journal, "child");

  Scene live;
  live.instantiate(*tmpl);
  // Both awakes have run by the time instantiate returns, parent before child and before any pass.
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.awake", "child.awake"}));
  frame(live);
  EXPECT_EQ(journal, (std::vector<std::string>{"parent.awake", "child.awake", "parent.start", "child.start",
                                               "parent.update", "child.update"}));
}

TEST(Scene, StartWaitsForAnActiveNodeAndForTheNextPass) {
  std::vector<std::string> journal;
  Scene s;
  Node* hidden = s.createNode("hidden");
  hidden->setActive(false);
  // This node is itself active; only its parent holds it back.
  Node* n = s.createNode("n", hidden);
  n->addComponent<Spy>(&journal, "late");
  frame(s);
  EXPECT_EQ(journal, (std::vector<std::string>{"late.awake"}));

  // Added during an update: no start or update in this pass, start in the next one.
  Node* host = s.createNode("host");
  auto* adder = host->addComponent<Spy>(&journal, "host");
  // The check for the first update keeps later frames from adding another spy each time.
  adder->onUpdate = [&](Spy& self) {
    if (self.updates == 1) self.node()->addComponent<Spy>(&journal, "added");
  };
  journal.clear();
  frame(s);
  EXPECT_EQ(journal, (std::vector<std::string>{"host.start", "host.update", "added.awake"}));
  journal.clear();
  // Makes n active in the hierarchy, so its start, held back for two frames, is due in the next
  // runStarts().
  hidden->setActive(true);
  s.runStarts();
  s.runFixedUpdate(0.02f);
  // Tree order decides, not the time of waiting: hidden was created before host, so late leads. On
  // one node, components run in the order they were added.
  EXPECT_EQ(journal, (std::vector<std::string>{"late.start", "added.start", "late.fixed", "host.fixed", "added.fixed"}));
}

TEST(Scene, InactiveNodesGetNoUpdates) {
  std::vector<std::string> journal;
  Scene s;
  Node* parent = s.createNode("p");
  auto* spy = s.createNode("c", parent)->addComponent<Spy>(&journal, "c");
  frame(s);
  parent->setActive(false);
  frame(s);
  // Only the first frame counted. Switching off the parent stops the child's updates but leaves
  // the child's own flag set.
  EXPECT_EQ(spy->updates, 1);
  EXPECT_FALSE(spy->node()->activeInHierarchy());
  EXPECT_TRUE(spy->node()->activeSelf());
}

TEST(Scene, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
  std::vector<std::string> journal;
  Scene s;
  Node* root = s.createNode("root");
  Node* a = s.createNode("a", root);
  Node* b = s.createNode("b", a);
  a->addComponent<Spy>(&journal, "a");
  b->addComponent<Spy>(&journal, "b");
  auto* keeper = s.createNode("keeper")->addComponent<Spy>(&journal, "keeper");
  Handle<Node> ha = a->handle(), hb = b->handle();
  Handle<Spy> hk(keeper);
  frame(s);
  journal.clear();

  // Only marks the node: the handle stays valid and the tree unchanged until the flush.
  a->destroy();
  EXPECT_TRUE(ha);
  EXPECT_EQ(root->childCount(), 1) << "still in the tree until the frame ends";
  EXPECT_EQ(root->find("b"), b);
  frame(s);
  EXPECT_FALSE(ha);
  EXPECT_FALSE(hb);
  EXPECT_EQ(ha.get(), nullptr);
  EXPECT_EQ(root->childCount(), 0);
  EXPECT_EQ(root->find("b"), nullptr);
  // Children before parents; the destroyed subtree gets no update in its last frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"keeper.update", "b.destroy", "a.destroy"}));

  // Destroys a component rather than a node, so the node stays in the scene with no components
  // left.
  keeper->destroy();
  s.flushDestroyed();
  EXPECT_FALSE(hk);
  EXPECT_EQ(s.find("keeper")->componentCount(), 0);
}

TEST(Scene, DestroyDuringAPassSkipsTheRestOfThatNodeSafely) {
  std::vector<std::string> journal;
  Scene s;
  Node* first = s.createNode("first");
  Node* second = s.createNode("second");
  auto* killer = first->addComponent<Spy>(&journal, "killer");
  second->addComponent<Spy>(&journal, "victim");
  // Runs in the middle of the update pass, before the second node has had its turn.
  killer->onUpdate = [&](Spy&) {
    second->destroy();
    // The parent is already marked for destruction, so the new node goes with it in the flush at
    // the end of this frame.
    s.createNode("spawned", second);  // tree change during the pass
  };
  frame(s);
  EXPECT_EQ(s.find("second"), nullptr);
  EXPECT_EQ(s.find("spawned"), nullptr);
  // The victim was started but has no update entry: its destruction took effect within the pass,
  // and its onDestroy ran in the flush.
  EXPECT_EQ(journal, (std::vector<std::string>{"killer.awake", "victim.awake", "killer.start", "victim.start",
                                               "killer.update", "victim.destroy"}));
}

namespace {
// The update and fixed-update entries of a journal, in order.
std::vector<std::string> updatesOf(const std::vector<std::string>& journal) {
  // Steps that add, copy or free components also journal awake, start or destroy. Dropping those
  // leaves only the calling order to compare.
  std::vector<std::string> out;
  for (const std::string& e : journal)
    if (e.ends_with(".update") || e.ends_with(".fixed")) out.push_back(e);
  return out;
}
}  // namespace

TEST(Scene, UpdateOrderFollowsEveryChangeToTheTreeMadeBetweenOrDuringFrames) {
  std::vector<std::string> journal;
  Scene s;
  Node* a = s.createNode("a");
  Node* b = s.createNode("b");
  Node* c = s.createNode("c", b);
  a->addComponent<Spy>(&journal, "a");
  b->addComponent<Spy>(&journal, "b");
  c->addComponent<Spy>(&journal, "c");
  frame(s);
  Spy* extra = nullptr;
  // Steps build on each other: each starts from the tree its predecessor left, so moving or
  // removing one changes what the later ones expect.
  struct Step {
    const char* what;
    std::function<void()> change;  // between frames
    // The name hides the function frame() only inside Step; the loop below still calls the
    // function.
    std::vector<std::string> frame;
  };
  const std::vector<Step> steps = {
      {"at rest", [] {}, {"a.update", "b.update", "c.update"}},
      {"moved among siblings", [&] { b->setSiblingIndex(0); }, {"b.update", "c.update", "a.update"}},
      {"re-parented", [&] { c->setParent(a); }, {"b.update", "a.update", "c.update"}},
      {"made the first root",
       [&] {
         // Turning c into a root appends it after the others, so a second call is needed to bring
         // it to the front.
         c->setParent(nullptr);
         c->setSiblingIndex(0);
       },
       {"c.update", "b.update", "a.update"}},
      {"deactivated", [&] { a->setActive(false); }, {"c.update", "b.update"}},
      {"re-activated", [&] { a->setActive(true); }, {"c.update", "b.update", "a.update"}},
      {"a component added", [&] { extra = a->addComponent<Spy>(&journal, "extra"); },
       {"c.update", "b.update", "a.update", "extra.update"}},
      {"a component freed",
       [&] {
         extra->destroy();
         s.flushDestroyed();
       },
       {"c.update", "b.update", "a.update"}},
      {"a node freed",
       [&] {
         // Its former child c became a root earlier, so it survives.
         b->destroy();
         s.flushDestroyed();
       },
       {"c.update", "a.update"}},
      {"a copy instantiated first", [&] { s.instantiate(*a)->setSiblingIndex(0); },
       {"a.update", "c.update", "a.update"}},
      {"moved during the pass: this pass keeps its order",
       [&] {
         // The first root is now the copy of a made in the previous step, which also writes
         // "a.update". It moves c from behind itself to the front while the pass is under way, and
         // the flag limits this to one call.
         s.root(0)->getComponent<Spy>()->onUpdate = [&, moved = false](Spy&) mutable {
           if (!moved) s.find("c")->setSiblingIndex(0);
           moved = true;
         };
       },
       {"a.update", "c.update", "a.update"}},
      {"the pass after that move", [] {}, {"c.update", "a.update", "a.update"}},
      {"the last deactivated", [&] { a->setActive(false); }, {"c.update", "a.update"}},
      {"activated during the pass by the first: called in this pass",
       [&] {
         // The last root was started in the first frame, so nothing but its inactive state held it
         // back. A component newly added during a pass would still have to wait for its start.
         c->getComponent<Spy>()->onUpdate = [&](Spy&) { a->setActive(true); };
       },
       {"c.update", "a.update", "a.update"}},
  };
  for (const Step& step : steps) {
    // Applied before the journal is cleared, so entries written by the change itself are not
    // counted with the frame.
    step.change();
    journal.clear();
    frame(s);
    EXPECT_EQ(updatesOf(journal), step.frame) << step.what;
  }
  journal.clear();
  s.runFixedUpdate(0.02f);
  EXPECT_EQ(updatesOf(journal), (std::vector<std::string>{"c.fixed", "a.fixed", "a.fixed"}));
}

TEST(Scene, ComponentsAreFoundByTypeIncludingSubclasses) {
  Scene s;
  Node* n = s.createNode("n");
  auto* link = n->addComponent<Link>();
  auto* sub = n->addComponent<SubSpy>();
  auto* plain = n->addComponent<Spy>();
  // The subclass instance was added before the plain one, so it is the first match for the base
  // type.
  EXPECT_EQ(n->getComponent<Spy>(), sub);
  EXPECT_EQ(n->getComponent<SubSpy>(), sub);
  EXPECT_EQ(n->getComponent<Link>(), link);
  EXPECT_EQ(n->getComponents<Spy>(), (std::vector<Spy*>{sub, plain}));
  EXPECT_EQ(n->getComponents<Component>().size(), 3u);
  EXPECT_EQ(s.createNode("empty")->getComponent<Spy>(), nullptr);
  EXPECT_EQ(s.findComponent<Link>(), link);
}

TEST(Node, ReparentKeepsWorldPlacementOrLocalValues) {
  Scene s;
  Node* p = s.createNode("p");
  p->setLocalPosition({10, 20, 0});
  p->setLocalScale({2, 4, 1});
  // Expected values after attaching a node at (2, 2, 1) with scale 1 to p. Keeping the world
  // placement gives x = (2 - 10) / 2 = -4, y = (2 - 20) / 4 = -4.5 and scales 1/2 and 1/4. Keeping
  // local values moves the node to x = 10 + 2 * 2 = 14 and y = 20 + 4 * 2 = 28.
  struct Case {
    const char* name;
    KeepPlacement keep;
    Vec3 local, localScale, world;
  } cases[] = {
      {"keep world", KeepPlacement::World, {-4, -4.5f, 1}, {0.5f, 0.25f, 1}, {2, 2, 1}},
      {"keep local", KeepPlacement::Local, {2, 2, 1}, {1, 1, 1}, {14, 28, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = s.createNode("n");
    n->setLocalPosition({2, 2, 1});
    n->setParent(p, c.keep);
    EXPECT_EQ(n->parent(), p);
    EXPECT_EQ(n->localPosition(), c.local);
    EXPECT_EQ(n->localScale(), c.localScale);
    EXPECT_EQ(n->worldPosition(), c.world);
  }
}

TEST(Node, WorldTransformComposesScaleAndOffsetThroughAncestors) {
  Scene s;
  Node* a = s.createNode("a");
  a->setLocalPosition({1, 2, 0});
  a->setLocalScale({2, 2, 1});
  Node* b = s.createNode("b", a);
  b->setLocalPosition({3, 0, 5});
  b->setLocalScale({0.5f, 3, 1});
  Node* c = s.createNode("c", b);
  c->setLocalPosition({1, 1, 0});
  // First b: x = 1 + 2 * 3 = 7, y = 2, z = 5, with world scale (2 * 0.5, 2 * 3, 1) = (1, 6, 1).
  // Then c: x = 7 + 1 * 1 = 8, y = 2 + 6 * 1 = 8, z = 5.
  EXPECT_EQ(c->worldPosition(), Vec3(8, 8, 5));
  EXPECT_EQ(c->worldScale(), Vec3(1, 6, 1));
  c->setWorldPosition({0, 0, 0});
  EXPECT_EQ(c->worldPosition(), Vec3(0, 0, 0));
}

TEST(Node, RefusesCyclesAndOrdersSiblings) {
  Scene s;
  Node* p = s.createNode("p");
  Node* a = s.createNode("a", p);
  Node* b = s.createNode("b", p);
  Node* c = s.createNode("c", p);
  {
    LogCapture log;
    // c is a child of p, so this would close a loop; the next call would make p its own parent.
    // Each refusal leaves the tree alone and logs one line.
    p->setParent(c);
    p->setParent(p);
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
  }
  // The children are now c, a, b. Moving a to the end below makes them c, b, a.
  c->setSiblingIndex(0);
  EXPECT_EQ(p->child(0), c);
  EXPECT_EQ(p->child(1), a);
  EXPECT_EQ(b->siblingIndex(), 2);
  a->setSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(p->child(2), a);
  EXPECT_EQ(p->child(3), nullptr);
  // Becomes the second root, after p, and leaves c and a behind as p's children.
  b->setParent(nullptr);
  EXPECT_EQ(s.root(1), b);
  EXPECT_EQ(p->childCount(), 2);
  b->setParent(p);  // re-parenting appends as the last child
  EXPECT_EQ(b->siblingIndex(), 2);
  std::vector<std::string> order;
  for (Node* n : s.preOrder()) order.push_back(n->name());
  EXPECT_EQ(order, (std::vector<std::string>{"p", "c", "a", "b"}));
}

TEST(Scene, MessagesReachTheNamedActiveObjectsHandlers) {
  Scene s;
  // Comes before the active node of the same name, so delivery has to pass over it rather than
  // take the first match.
  Node* off = s.createNode("bridge");
  auto* hiddenReceiver = off->addComponent<Receiver>();
  off->setActive(false);
  auto* r = s.createNode("bridge")->addComponent<Receiver>();
  EXPECT_TRUE(s.sendMessage("bridge", "onAnswer", "{\"ok\":1}"));
  // Waits in a queue until deliverMessages(), whereas sendMessage() has already called the handler
  // by the time it returns.
  s.postMessage("bridge", "onAnswer", "queued");
  EXPECT_EQ(r->got.size(), 1u);
  s.deliverMessages();
  EXPECT_EQ(r->got, (std::vector<std::string>{"{\"ok\":1}", "queued"}));
  EXPECT_TRUE(hiddenReceiver->got.empty());
  LogCapture log;
  // The node exists here but has no handler of that name; in the next call the node itself is
  // absent. Both count as undelivered.
  EXPECT_FALSE(s.sendMessage("bridge", "unknown", ""));
  EXPECT_FALSE(s.sendMessage("nobody", "onAnswer", ""));
  EXPECT_TRUE(log.contains("no receiver"));
}

TEST(Scene, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
  std::vector<std::string> journal;
  Scene s;
  auto* bad = s.createNode("bad")->addComponent<Spy>(&journal, "bad");
  s.createNode("good")->addComponent<Spy>(&journal, "good");
  // The throwing spy comes first in tree order, so the other one's update proves that the pass
  // went on after the exception.
  bad->onUpdate = [](Spy&) { throw std::runtime_error("boom"); };
  LogCapture log;
  frame(s);
  EXPECT_TRUE(log.contains("Spy.update failed"));
  EXPECT_TRUE(log.contains("boom"));
  EXPECT_EQ(journal.back(), "good.update");
}

TEST(ComponentRegistry, CreatesRegisteredTypesByName) {
  // Registration goes through the class, not through a scene, and takes the name from TypeName.
  ComponentRegistry::add<Spy>();
  EXPECT_TRUE(ComponentRegistry::contains("Spy"));
  std::unique_ptr<Component> c = ComponentRegistry::create("Spy");
  ASSERT_NE(c, nullptr);
  EXPECT_NE(dynamic_cast<Spy*>(c.get()), nullptr);
  // An unknown name gives null, so callers have to check the result.
  EXPECT_EQ(ComponentRegistry::create("NoSuchType"), nullptr);
}
