#pragma once
// FPool: hands out pooled nodes of class T (derived from PoolBase, default-constructible) and
// takes them back. A node given back is hidden under layer 1 and handed out again, oldest
// first, instead of a new one; it is not bound again and its Start does not run again. All
// nodes of one class are expected to come from one template: a reused node ignores the
// template name. The pool sets no position; the caller (or its parent's layout) places nodes.
#include <string>
#include <type_traits>
#include <vector>

#include "framework/PoolBase.h"
#include "framework/PoolNode.h"

namespace FW {

template <class T>
class FPool {
  static_assert(std::is_base_of_v<PoolBase, T>, "pooled nodes derive from PoolBase");

 public:
  static T* GetNode(engine::Node* parent, const std::string& templateName) {
    return getPoolNode().GetNode(parent, templateName);
  }
  static void PutNode(T* node) { getPoolNode().PutNode(node); }

  // Drops the class's pool and every node it made. For tests; the game never calls it.
  static void reset() { poollist.clear(); }

 private:
  static PoolNode<T>& getPoolNode() {
    for (auto& pool : poollist) {
      if (pool.type) return pool;
    }
    PoolNode<T> pool;
    pool.type = std::make_unique<T>();
    poollist.push_back(std::move(pool));
    return poollist.back();
  }

  static inline std::vector<PoolNode<T>> poollist;
};

}  // namespace FW
