/*
 * Checks how FPool hands out nodes with GetNode, takes them back with PutNode and reuses them,
 * using a node type that counts its constructions, Start calls and clears. SetUp installs a fake
 * resource provider with two templates and initialises FView, whose layer 1 holds the idle nodes.
 * Pool, view system and provider are static, so TearDown resets the first two and restores the
 * provider.
 */
#include "framework/FPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/common/FakeRes.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

namespace {

// Counts constructions and Start calls across all instances.
struct EntryNode : FW::PoolBase {
  static inline int constructed = 0;
  static inline int started = 0;
  EntryNode() { ++constructed; }
  engine::Handle<engine::Node> label;
  int cleared = 0;
  std::string content;
  void declareBindings(FW::BindTable& t) override { t.node("label", label); }
  void clear() override {
    ++cleared;
    content.clear();
  }

 protected:
  void Start() override { ++started; }
};

class FPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FView::init takes effect only once until a reset, so without this the call below would keep
    // an earlier root.
    FW::FView::reset();
    FW::FPool<EntryNode>::reset();
    EntryNode::constructed = 0;
    EntryNode::started = 0;
    auto fake = std::make_unique<fwtest::FakeRes>(scene);
    // Taken before the move below; the pointer stays good while FC::Res owns the fake, which is
    // until TearDown.
    res = fake.get();
    previousRes = std::move(FW::FC::Res);
    FW::FC::Res = std::move(fake);
    for (const char* name : {"ViewBagNode", "ViewBagNodeAlt"}) {
      engine::Node* t = res->addTemplate(name);
      // A scale other than one shows that GetNode sets the scale itself: a node that kept its
      // template's scale would be 2, 2, 1.
      t->setLocalScale({2, 2, 1});
      t->scene().createNode("label", t);
    }
    uiRoot = scene.createNode("UIRoot");
    FW::FView::init(uiRoot, 1500, 3000);
    content = scene.createNode("Content", uiRoot);
  }
  void TearDown() override {
    FW::FPool<EntryNode>::reset();
    FW::FView::reset();
    FW::FC::Res = std::move(previousRes);
  }
  EntryNode* get(const char* templateName = "ViewBagNode") {
    return FW::FPool<EntryNode>::GetNode(content, templateName);
  }

  engine::Scene scene;
  engine::Node* uiRoot = nullptr;
  engine::Node* content = nullptr;
  fwtest::FakeRes* res = nullptr;
  std::unique_ptr<FW::IRes> previousRes;
};

TEST_F(FPoolTest, NewNodesAreBoundStartedAndPlacedUnderTheParentAtScaleOne) {
  EntryNode* n = get();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->go->parent(), content);
  EXPECT_EQ(n->go->localScale(), engine::Vec3::one());
  ASSERT_TRUE(n->label);
  EXPECT_EQ(n->label->parent(), n->go.get());
  EXPECT_EQ(EntryNode::started, 1);
  // The marker came first and is never handed out.
  EXPECT_EQ(EntryNode::constructed, 2);
}

TEST_F(FPoolTest, GivenBackNodesComeBackOldestFirstWithoutANewStart) {
  EntryNode* a = get();
  EntryNode* b = get();
  EntryNode* c = get();
  // Gives the clear that PutNode calls something to wipe.
  a->content = "kept until cleared";
  for (EntryNode* n : {a, b, c}) FW::FPool<EntryNode>::PutNode(n);
  EXPECT_EQ(a->go->parent(), FW::FView::getLayer(1)->go.get());
  EXPECT_FALSE(a->go->activeInHierarchy());
  EXPECT_EQ(a->cleared, 1);
  EXPECT_TRUE(a->content.empty());

  // A second template name still reuses idle nodes made from the first.
  EXPECT_EQ(get("ViewBagNodeAlt"), a);
  EXPECT_EQ(get(), b);
  EXPECT_EQ(get(), c);
  EXPECT_EQ(a->go->parent(), content);
  // Three new nodes were started at the top; the three reused ones add nothing.
  EXPECT_EQ(EntryNode::started, 3);
  EXPECT_EQ(res->lookups["ViewBagNodeAlt"], 0);
}

TEST_F(FPoolTest, ANodeGivenBackTwiceIsListedOnce) {
  EntryNode* a = get();
  FW::FPool<EntryNode>::PutNode(a);
  FW::FPool<EntryNode>::PutNode(a);
  // The second PutNode finds the node already idle and skips even the clear. Were it listed twice,
  // the two gets below would hand one node to two users.
  EXPECT_EQ(a->cleared, 1);
  EXPECT_EQ(get(), a);
  EXPECT_NE(get(), a);  // the idle list is empty again: a new node
}

TEST_F(FPoolTest, AMissingTemplateGivesNoNodeAndOneLogLine) {
  engine::LogCapture log;
  EXPECT_EQ(get("NoSuchNode"), nullptr);
  EXPECT_EQ(log.texts(), std::vector<std::string>{"节点预制件未找到：NoSuchNode"});
  EXPECT_EQ(EntryNode::started, 0);
}

}  // namespace
