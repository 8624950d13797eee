#pragma once
// PoolBase: the base of pooled nodes (list entries and the like). A pooled node is a plain
// object that owns one UI object made from a template; FPool makes it, binds it once and hands
// it out again after it was given back. Derived classes override Start (once, after the first
// binding) and clear (whenever the node is given back).
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/Bindable.h"

namespace FW {

class PoolBase : public Bindable {
 public:
  ~PoolBase() override = default;

  // The node's UI object; set by init.
  engine::Handle<engine::Node> go;

  // Called when the node is given back; resets its content. Empty here.
  virtual void clear() {}

  // Binds the node to its UI object and runs Start. The pool calls it for every new node;
  // game code may call it for a node it builds itself.
  void init(engine::Node* obj);

 protected:
  virtual void Start() {}
};

}  // namespace FW
