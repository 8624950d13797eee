#pragma once
// Bindable: a class whose members FC.UIFormat can fill from the same-named nodes of a UI or
// scene object. C++ cannot list a class's members, so each bindable class declares them in
// declareBindings: its base class's first (call the base), then its own, each with its exact
// name and its declared kind:
//
//   void declareBindings(FW::BindTable& t) override {
//     ViewBase::declareBindings(t);
//     t.component("Textmsg", Textmsg);   // engine::Handle<engine::Text>: the node's Text, or null
//     t.node("lastlevel", lastlevel);     // engine::Handle<engine::Node>: the node itself
//   }
//
// A component member is written with the node's first component of that type (or of a type
// derived from it), or null when the node has none. Read-only members are not declared, so a
// node named like one ("go", "isOpen") binds nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace FW {

class BindTable {
 public:
  // Writes one member from the node that matched its name.
  using Setter = std::function<void(engine::Node& node)>;
  struct Entry {
    std::string name;
    bool isNode;  // the member's declared type is the scene-object type itself
    Setter set;
  };

  // A member that receives the matching node itself.
  void node(std::string name, engine::Handle<engine::Node>& member) {
    entries_.push_back({std::move(name), true, [&member](engine::Node& n) { member = n.handle(); }});
  }

  // A member that receives the matching node's T component, or null when it has none.
  template <class T>
  void component(std::string name, engine::Handle<T>& member) {
    entries_.push_back({std::move(name), false,
                        [&member](engine::Node& n) { member = engine::Handle<T>(n.getComponent<T>()); }});
  }

  // A member with a setter of its own (for members that are not handles).
  void custom(std::string name, bool isNode, Setter setter) {
    entries_.push_back({std::move(name), isNode, std::move(setter)});
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

class Bindable {
 public:
  virtual ~Bindable() = default;
  // Declares every bindable member, inherited ones first. The base declares none.
  virtual void declareBindings(BindTable& table) {}
};

}  // namespace FW
