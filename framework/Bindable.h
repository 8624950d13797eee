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
// derived from it), or null when the node has none; that case is a fault of the template and is
// reported in one log line naming the node and the component. Read-only members are not
// declared, so a node named like one ("go", "isOpen") binds nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "framework/TypeName.h"

namespace FW {

class BindTable {
 public:
  BindTable() = default;
  // Entries refer to the table itself, so it stays where it was made.
  BindTable(const BindTable&) = delete;
  BindTable& operator=(const BindTable&) = delete;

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
    entries_.push_back({std::move(name), false, [this, &member](engine::Node& n) {
                          T* found = n.getComponent<T>();
                          if (!found) reportMissingComponent(n, componentName<T>());
                          member = engine::Handle<T>(found);
                        }});
  }

  // A member with a setter of its own (for members that are not handles).
  void custom(std::string name, bool isNode, Setter setter) {
    entries_.push_back({std::move(name), isNode, std::move(setter)});
  }

  const std::vector<Entry>& entries() const { return entries_; }
  // The object being bound: log lines name nodes by their path from it.
  void setRoot(const engine::Node* root) { root_ = root; }

 private:
  template <class T>
  static std::string componentName() {
    if constexpr (requires { T::TypeName; }) {
      return std::string(T::TypeName);
    } else {
      return simpleNameOf<T>();
    }
  }
  void reportMissingComponent(const engine::Node& node, const std::string& component) const;

  std::vector<Entry> entries_;
  const engine::Node* root_ = nullptr;
};

class Bindable {
 public:
  virtual ~Bindable() = default;
  // Declares every bindable member, inherited ones first. The base declares none.
  virtual void declareBindings(BindTable& table) {}
};

}  // namespace FW
