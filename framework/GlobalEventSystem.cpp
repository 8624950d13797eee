/*
 * Handles the non-template half of event dispatch: running one handler with its exceptions logged,
 * then applying the queued list changes.
 */
#include "framework/GlobalEventSystem.h"

#include <cxxabi.h>

#include <exception>
#include <typeinfo>

#include "engine/platform/Log.h"
#include "framework/TypeName.h"

namespace FW {
namespace {

// The error's full text as far as C++ knows it: its type and its message.
std::string describeCurrentException() {
  // The bare rethrow needs an exception in flight, so call this only from inside a catch block.
  try {
    throw;
  } catch (const std::exception& e) {
    return demangledName(typeid(e)) + ": " + e.what();
  } catch (...) {
    // Names thrown values that are not std::exception: throw 42 gives "int".
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? demangledName(*type) : std::string("unknown error");
  }
}

}  // namespace

void GlobalEventSystem::ClearAll() {
  eventHandlers.clear();
  pendingActions.clear();
}

void GlobalEventSystem::callGuarded(const std::function<void()>& call) {
  try {
    call();
  } catch (...) {
    engine::Log::error("事件处理异常: " + describeCurrentException());
  }
}

void GlobalEventSystem::endDispatch() {
  isDispatching = false;
  while (!pendingActions.empty()) {
    // Taken off the queue before running, so an action that throws is not run again.
    auto action = std::move(pendingActions.front());
    pendingActions.pop_front();
    if (action) action();
  }
}

}  // namespace FW
