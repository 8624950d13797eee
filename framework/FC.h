#pragma once
// FC: the framework's static holder of shared services: the active resource provider (Res),
// the log hook (showlog), the logging call (log) and the property binder (UIFormat).
//
// FC.log sends one text to the installed hook (the on-screen log) or, without one, to the
// engine's debug log at information level; never to both.
//
// FC.UIFormat fills the declared members of a Bindable (see Bindable.h) from the nodes of a UI
// or scene object: the object itself first, then every descendant in depth-first pre-order,
// inactive nodes included; for each member the first node whose name equals the member's name
// exactly. No such node: the member keeps its value (not reported). Such a node: a node member
// gets the node, a component member gets the node's component of its type, or null when the
// node has none (reported in one log line, see Bindable.h). The callers check what they need.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Bindable.h"
#include "framework/IRes.h"

namespace engine {
class Node;
}

namespace FW {

class FC {
 public:
  using LogHook = std::function<void(const std::string&)>;

  // The active resource provider: a ResBase at first, a BundleRes once start-up has opened
  // the asset package.
  static std::unique_ptr<IRes> Res;

  // The log hook; empty at first. GameLog installs its own when it wakes.
  static inline LogHook showlog;

  static void log(std::string_view text);

  static void UIFormat(Bindable& obj, engine::Node* go);
};

}  // namespace FW
