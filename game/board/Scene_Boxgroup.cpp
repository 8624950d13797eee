/*
 * Owns every box through owned_, while boxlist and poollist hold plain pointers into it. createbox
 * hands out a box that is in neither list until addbox commits it or removebox returns it for
 * reuse. clear pools the committed boxes and then runs clearpatch, which takes any node outside
 * the pool for a stray, so a box in progress has to be returned before clear is called.
 */
#include "game/board/Scene_Boxgroup.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace hotfix {

Scene_Boxgroup::Scene_Boxgroup(engine::Node* parent) : transform(parent) {}

Scene_Boxgroup::~Scene_Boxgroup() = default;

Scene_Box* Scene_Boxgroup::createbox() {
  if (!poollist.empty()) {
    Scene_Box* box = poollist.front();
    // Taken off the list at once, so the same box cannot be handed out twice.
    poollist.erase(poollist.begin());
    box->show(true);
    return box;
  }
  // Each box is a separate allocation, so the plain pointers to it stay valid when owned_ grows.
  owned_.push_back(std::make_unique<Scene_Box>());
  Scene_Box* box = owned_.back().get();
  box->init(transform.get());
  return box;
}

void Scene_Boxgroup::addbox(Scene_Box* box) {
  if (std::find(boxlist.begin(), boxlist.end(), box) == boxlist.end()) boxlist.push_back(box);
}

// With addtopool false the box ends up in neither list and keeps its state; the caller has to hold
// on to it.
void Scene_Boxgroup::removebox(Scene_Box* box, bool addtopool) {
  auto it = std::find(boxlist.begin(), boxlist.end(), box);
  if (it != boxlist.end()) boxlist.erase(it);
  if (addtopool) {
    if (std::find(poollist.begin(), poollist.end(), box) == poollist.end()) poollist.push_back(box);
    box->clear();
  }
}

Scene_Box* Scene_Boxgroup::getbox(int x, int y) const {
  for (Scene_Box* box : boxlist)
    if (box->inposition(x, y)) return box;
  return nullptr;
}

void Scene_Boxgroup::clear() {
  for (Scene_Box* box : boxlist) {
    box->clear();
    poollist.push_back(box);
  }
  boxlist.clear();
  clearpatch();
}

void Scene_Boxgroup::clearpatch() {
  engine::Node* parent = transform.get();
  if (!parent) return;
  const int children = parent->childCount();
  // With boxlist empty, each child should belong to one pooled box, so equal counts end the check.
  if (children == static_cast<int>(poollist.size())) return;
  const char* rule = "===================BUG====================";
  engine::Log::info(rule);
  engine::Log::info("错误节点数：" + std::to_string(children - static_cast<int>(poollist.size())));
  engine::Log::info(rule);
  // Runs from the last child down, so that removing one does not shift the indexes still to be
  // visited.
  for (int i = children - 1; i >= 0; --i) {
    engine::Node* child = parent->child(i);
    const bool pooled = std::any_of(poollist.begin(), poollist.end(), [child](Scene_Box* b) { return b->go.get() == child; });
    if (pooled) continue;
    engine::Log::info("删除了一个节点");
    child->destroy();
    // A box whose node goes is dropped for good, so no list ever holds a box without a node.
    owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [child](const auto& b) { return b->go.get() == child; }),
                 owned_.end());
  }
}

}  // namespace hotfix
