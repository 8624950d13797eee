#pragma once
// FC: the framework's static holder of shared services: the log hook and the logging call.
// (The resource provider and the property binder join it as the engine pieces they need land.)
//
// FC.log sends one text to the installed hook (the on-screen log) or, without one, to the
// engine's debug log at information level; never to both.
#include <functional>
#include <string>
#include <string_view>

namespace FW {

class FC {
 public:
  using LogHook = std::function<void(const std::string&)>;

  // The log hook; empty at first. GameLog installs its own when it wakes.
  static inline LogHook showlog;

  static void log(std::string_view text);
};

}  // namespace FW
