/*
 * Checks FView, which owns the registered views, sorts the layers under the UI root and moves each
 * view's object between its own layer and hidden layer 0. The test views write every hook call
 * into one journal, so most tests compare that journal with the expected order of calls. A view is
 * registered first, gets its object from a template on its first successful open, and is then
 * reused. FView and the resource provider are static, so the fixture resets or restores them
 * around each test. The last part covers how layers and views follow a change of the UI area.
 */
#include "framework/FView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/common/FakeRes.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/FC.h"

namespace {

using FW::FView;
using FW::ViewBase;

// A view that writes every hook call into a shared journal.
class JournalView : public ViewBase {
 public:
  // The journal is held by reference and must outlive the view. The fixture owns it and resets
  // FView in TearDown, before its own members are destroyed.
  JournalView(std::vector<std::string>& journal, std::string name, int layerNumber)
      : journal_(journal), name_(std::move(name)), layerNumber_(layerNumber) {}
  // Called on registration. Layer and template name must be set here, since the first open needs
  // both to find the template and the place for the object.
  void init() override {
    layer = layerNumber_;
    template_ = name_;
    note("init");
  }
  void declareBindings(FW::BindTable& t) override { t.node("title", title); }

  engine::Handle<engine::Node> title;
  std::function<void()> onUpdate;  // runs inside Update, for re-entrant calls

 protected:
  void onOpen() override { note("onOpen"); }
  void onClose() override { note("onClose"); }
  // Notes whether the title handle is filled, which shows that binding comes before Start.
  void Start() override { note(std::string("Start:") + (title ? "bound" : "unbound")); }
  void Update(float dt) override {
    note("Update");
    if (onUpdate) onUpdate();
  }
  void FixedUpdate(float dt) override { note("FixedUpdate"); }

 private:
  void note(const std::string& what) { journal_.push_back(name_ + "." + what); }
  std::vector<std::string>& journal_;
  std::string name_;
  int layerNumber_;
};

// Separate classes rather than three JournalView objects, because open, close and getView find a
// view by its class.
class HomeView : public JournalView {
 public:
  explicit HomeView(std::vector<std::string>& j) : JournalView(j, "Home", 3) {}
};
class BagView : public JournalView {
 public:
  explicit BagView(std::vector<std::string>& j) : JournalView(j, "Bag", 4) {}
};
class TipView : public JournalView {
 public:
  explicit TipView(std::vector<std::string>& j) : JournalView(j, "Tip", 7) {}
};
class NeverRegistered : public ViewBase {};

class FViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FView::reset();
    auto fake = std::make_unique<fwtest::FakeRes>(scene);
    res = fake.get();
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::move(fake);
    uiRoot = scene.createNode("UIRoot");
    // Each template gets a "title" child.
    for (const char* name : {"Home", "Bag", "Tip"}) {
      engine::Node* t = res->addTemplate(name);
      t->scene().createNode("title", t);
    }
  }
  void TearDown() override {
    FView::reset();
    FW::FC::Res = std::move(previousRes);
  }

  // FView owns the view; the returned pointer is for looking at it and ends with FView::reset. The
  // cast holds because register_ returns the very object passed in.
  template <class V>
  V* registerView() {
    return static_cast<V*>(FView::register_(std::make_unique<V>(journal)));
  }
  std::vector<int> layerNumbers() const {
    std::vector<int> out;
    for (const auto& l : FView::layers()) out.push_back(l->layer);
    return out;
  }

  engine::Scene scene;
  engine::Node* uiRoot = nullptr;
  fwtest::FakeRes* res = nullptr;
  std::unique_ptr<FW::IRes> previousRes;
  std::vector<std::string> journal;
};

TEST_F(FViewTest, LayersAreSortedByNumberAndTakeTheFirstSiblingPositions) {
  // Made before the layers, so it starts at sibling position 0 and has to give way to them.
  engine::Node* sceneData = scene.createNode("sceneData", uiRoot);  // provided by the start scene
  FView::init(uiRoot, 1500, 3000);
  // Asked for out of order on purpose. Layers 0 and 1 already exist from init, which makes five in
  // all.
  for (int n : {7, 3, 6}) FView::getLayer(n);
  EXPECT_EQ(layerNumbers(), (std::vector<int>{0, 1, 3, 6, 7}));
  for (int i = 0; i < 5; ++i) {
    const auto& layer = FView::layers()[static_cast<std::size_t>(i)];
    EXPECT_EQ(layer->go->siblingIndex(), i);
    EXPECT_EQ(layer->go->name(), "layer_" + std::to_string(layer->layer));
    EXPECT_EQ(layer->go->parent(), uiRoot);
    // Layers 0 and 1 stay inactive because they park closed views and idle pool nodes.
    EXPECT_EQ(layer->go->activeSelf(), layer->layer > 1) << layer->layer;
  }
  // The five layers take positions 0 to 4, which pushes this node from 0 to 5.
  EXPECT_EQ(sceneData->siblingIndex(), 5);
  // In the sorted list 0, 1, 3, 6, 7, layer 6 stands at index 3.
  EXPECT_EQ(FView::getLayer(6), FView::layers()[3].get());  // asked again: the same layer
}

TEST_F(FViewTest, InitOnlyOnce) {
  FView::init(uiRoot, 1500, 3000);
  engine::Node* other = scene.createNode("other");
  FView::init(other, 10, 10);
  // The second call is ignored as a whole: neither its root nor its size is taken.
  EXPECT_EQ(FView::root(), uiRoot);
  EXPECT_EQ(FView::w, 1500);
  EXPECT_EQ(FView::layers().size(), 2u);
}

TEST_F(FViewTest, ViewLifeCycleFromRegistrationToReopen) {
  FView::init(uiRoot, 1500, 3000);
  HomeView* home = registerView<HomeView>();
  EXPECT_EQ(journal, (std::vector<std::string>{"Home.init"}));
  // Registration creates no object; that waits for the first open.
  EXPECT_EQ(home->go(), nullptr);

  FView::open<HomeView>();
  EXPECT_TRUE(home->isOpen());
  EXPECT_EQ(home->go()->parent(), FView::getLayer(3)->go.get());
  EXPECT_EQ(FView::getLayer(3)->vblist, (std::vector<ViewBase*>{home}));
  // Remembered to prove that closing keeps the object and reopening brings it back.
  engine::Node* ui = home->go();

  FView::open<HomeView>();  // already open: onOpen only
  FView::close<HomeView>();
  EXPECT_FALSE(home->isOpen());
  EXPECT_EQ(ui->parent(), FView::getLayer(0)->go.get());
  EXPECT_TRUE(FView::getLayer(3)->vblist.empty());
  FView::close<HomeView>();  // closed already: nothing

  FView::open<HomeView>();
  EXPECT_EQ(home->go(), ui);  // the same object comes back
  EXPECT_EQ(ui->parent(), FView::getLayer(3)->go.get());
  // Start runs once, with the first open. Each of the three opens calls onOpen, even the one on an
  // open view, while the second close adds nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"Home.init", "Home.Start:bound", "Home.onOpen", "Home.onOpen",
                                               "Home.onClose", "Home.onOpen"}));
  EXPECT_EQ(res->lookups["Home"], 1);
}

TEST_F(FViewTest, OpeningAnOpenViewDoesNotMoveItToTheEndOfItsLayer) {
  FView::init(uiRoot, 1500, 3000);
  // Shares layer 3 with HomeView, so the two have an order within one layer. It borrows the "Bag"
  // template, because SetUp adds only three.
  class OtherHome : public JournalView {
   public:
    explicit OtherHome(std::vector<std::string>& j) : JournalView(j, "Bag", 3) {}
  };
  HomeView* home = registerView<HomeView>();
  OtherHome* other = registerView<OtherHome>();
  FView::open<HomeView>();
  FView::open<OtherHome>();
  FView::open<HomeView>();
  // The repeated open of HomeView leaves it in front; a close and reopen would be a different
  // case.
  EXPECT_EQ(FView::getLayer(3)->vblist, (std::vector<ViewBase*>{home, other}));
  EXPECT_EQ(home->go()->siblingIndex(), 0);
}

TEST_F(FViewTest, AMissingTemplateIsLoggedAndTriedAgainOnTheNextOpen) {
  FView::init(uiRoot, 1500, 3000);
  class Broken : public ViewBase {
    void init() override {
      layer = 5;
      template_ = "ViewMissing";
    }
  };
  ViewBase* broken = FView::register_(std::make_unique<Broken>());
  engine::LogCapture log;
  FView::open<Broken>();
  FView::open<Broken>();
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"打开视图预制件未找到：ViewMissing", "打开视图预制件未找到：ViewMissing"}));
  // The failure is not remembered, so each open asks the provider again, and a template that turns
  // up later could still be used.
  EXPECT_EQ(res->lookups["ViewMissing"], 2);
  EXPECT_FALSE(broken->isOpen());
  // Nothing asked for layer 5 yet.
  EXPECT_EQ(layerNumbers(), (std::vector<int>{0, 1}));
}

TEST_F(FViewTest, UnknownViewClassesAreLoggedByTheirSimpleName) {
  FView::init(uiRoot, 1500, 3000);
  engine::LogCapture log;
  FView::open<NeverRegistered>();
  FView::close<NeverRegistered>();
  // The class sits in an unnamed namespace, yet the message carries only the bare class name.
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"FView.open():找不到NeverRegistered", "FView.close():找不到NeverRegistered"}));
  EXPECT_EQ(FView::getView<NeverRegistered>(), nullptr);
}

TEST_F(FViewTest, GetViewOfABaseClassFindsTheFirstRegisteredDerivedView) {
  // No FView::init here: registering and finding views needs no root.
  registerView<HomeView>();
  registerView<BagView>();
  // Both registered views derive from JournalView, so registration order decides.
  EXPECT_EQ(FView::getView<JournalView>(), FView::views()[0].get());
  EXPECT_EQ(FView::getView<BagView>(), FView::views()[1].get());
}

TEST_F(FViewTest, TicksReadTheOpenFlagWhenEachViewsTurnComes) {
  FView::init(uiRoot, 1500, 3000);
  HomeView* home = registerView<HomeView>();
  registerView<BagView>();
  registerView<TipView>();
  FView::open<HomeView>();
  FView::open<TipView>();
  // Home (first) opens Bag and closes Tip during its Update: Bag is ticked in the same pass,
  // Tip is not.
  home->onUpdate = [] {
    FView::open<BagView>();
    FView::close<TipView>();
  };
  // Drops the entries from registering and opening, so that only the tick is compared.
  journal.clear();
  FView::run(0.016f);
  // Bag is opened and Tip closed within Home's turn, so their entries stand between the two
  // updates. Views are ticked in registration order: Home, Bag, Tip.
  EXPECT_EQ(journal, (std::vector<std::string>{"Home.Update", "Bag.Start:bound", "Bag.onOpen", "Tip.onClose",
                                               "Bag.Update"}));
  journal.clear();
  home->onUpdate = nullptr;
  FView::fixedrun(0.02f);
  EXPECT_EQ(journal, (std::vector<std::string>{"Home.FixedUpdate", "Bag.FixedUpdate"}));
}

TEST_F(FViewTest, HiddenRunTicksAClosedView) {
  TipView* tip = registerView<TipView>();
  tip->hiddenRun = true;
  FView::run(0.1f);
  FView::fixedrun(0.02f);
  // There is no Start entry: the view was never opened, so it has no object and its handles are
  // empty. A view with hiddenRun set must cope with that in its updates.
  EXPECT_EQ(journal, (std::vector<std::string>{"Tip.init", "Tip.Update", "Tip.FixedUpdate"}));
}

TEST_F(FViewTest, CloseLayerClosesTheLastOpenedFirstAndCreatesMissingLayers) {
  FView::init(uiRoot, 1500, 3000);
  class Tip2 : public JournalView {
   public:
    // Reports as "Bag" because it borrows that template, so "Bag.onClose" below stands for this
    // view.
    explicit Tip2(std::vector<std::string>& j) : JournalView(j, "Bag", 7) {}
  };
  registerView<TipView>();
  registerView<Tip2>();
  FView::open<TipView>();
  FView::open<Tip2>();
  journal.clear();
  FView::closeLayer(7);
  EXPECT_EQ(journal, (std::vector<std::string>{"Bag.onClose", "Tip.onClose"}));

  // Nobody has used layer 9 so far; closing it creates it, active like the other layers above 1.
  FView::closeLayer(9);
  EXPECT_EQ(layerNumbers(), (std::vector<int>{0, 1, 7, 9}));
  EXPECT_TRUE(FView::getLayer(9)->go->activeSelf());
}

TEST_F(FViewTest, PoolNodesAreParkedUnderTheHiddenLayerOne) {
  FView::init(uiRoot, 1500, 3000);
  engine::Node* node = scene.createNode("entry", uiRoot);
  node->setLocalPosition({5, 6, 0});
  FView::addPoolNode(node);
  EXPECT_EQ(node->parent(), FView::getLayer(1)->go.get());
  // Layer 1 is inactive, which is enough to hide whatever is parked under it.
  EXPECT_FALSE(node->activeInHierarchy());
  // The move to the new parent keeps the world position.
  EXPECT_EQ(node->worldPosition(), (engine::Vec3{5, 6, 0}));
}

}  // namespace

namespace {

// Adds nothing to FViewTest; it gives the size test its own suite name with the same setup and
// teardown.
class FViewSizeTest : public FViewTest {};

// The node must carry a RectTransform, since the component is used without a null check.
engine::Vec2 sizeOf(engine::Node* node) { return node->getComponent<engine::RectTransform>()->size(); }

TEST_F(FViewSizeTest, LayersAndOpenViewsFollowTheUiAreaAndClosedViewsCatchUpOnOpen) {
  FView::init(uiRoot, 1500, 3000);
  registerView<HomeView>();
  registerView<BagView>();
  FView::open<HomeView>();
  FView::open<BagView>();
  // Bag is closed before the resize, so one open and one closed view meet the change.
  FView::close<BagView>();
  engine::Node* bag = FView::getView<BagView>()->go();
  engine::Node* home = FView::getView<HomeView>()->go();
  EXPECT_EQ(sizeOf(home), (engine::Vec2{1500, 3000}));
  EXPECT_EQ(home->localPosition(), (engine::Vec3{0, 0, 0}));

  // Open views and all layers, the inactive ones included, go from 1500 to 2250 at once. Bag stays
  // at 1500 until its next open applies the current size.
  FView::changeSize(2250, 3000);
  for (const auto& layer : FView::layers()) EXPECT_EQ(sizeOf(layer->go.get()), (engine::Vec2{2250, 3000}));
  EXPECT_EQ(sizeOf(home), (engine::Vec2{2250, 3000}));
  EXPECT_EQ(sizeOf(bag), (engine::Vec2{1500, 3000}));  // closed: keeps the old size
  FView::open<BagView>();
  EXPECT_EQ(sizeOf(bag), (engine::Vec2{2250, 3000}));
}

}  // namespace
