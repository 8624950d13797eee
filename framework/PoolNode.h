#pragma once
// PoolNode: the pool of one node class: a marker instance of the class (made when the pool is
// made, never handed out) and the idle nodes in the order they were given back. It also owns
// every node it ever made, since pooled nodes live for the whole run.
//
// Invariant: a node is in `pools` exactly while it is idle, and an idle node's UI object lies
// under the hidden layer 1.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/FC.h"
#include "framework/FView.h"

namespace FW {

template <class T>
class PoolNode {
 public:
  std::unique_ptr<T> type;  // the marker; it never gets a UI object
  std::vector<T*> pools;    // idle nodes, given back earliest first

  // The first idle node, re-parented under `parent` (world placement kept, scale 1), or a new
  // node made from `templateName` when none is idle. A new node whose template cannot be
  // loaded is not made: one log line, and nullptr.
  T* GetNode(engine::Node* parent, const std::string& templateName) {
    if (pools.empty()) {
      engine::Node* obj = FC::Res->getInstanceSync(templateName);
      if (!obj) {
        FC::log("节点预制件未找到：" + templateName);
        return nullptr;
      }
      placeUnder(*obj, parent);
      made_.push_back(std::make_unique<T>());
      T* node = made_.back().get();
      node->init(obj);
      return node;
    }
    T* node = pools.front();
    pools.erase(pools.begin());
    if (engine::Node* obj = node->go.get()) placeUnder(*obj, parent);
    return node;
  }

  // Parks the node under the hidden layer 1 and clears it; a node already idle is left alone.
  void PutNode(T* node) {
    if (!node || std::find(pools.begin(), pools.end(), node) != pools.end()) return;
    pools.push_back(node);
    FView::addPoolNode(node->go.get());
    node->clear();
  }

 private:
  static void placeUnder(engine::Node& obj, engine::Node* parent) {
    obj.setParent(parent, engine::KeepPlacement::World);
    obj.setLocalScale(engine::Vec3::one());
  }

  std::vector<std::unique_ptr<T>> made_;
};

}  // namespace FW
