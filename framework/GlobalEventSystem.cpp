#include "framework/GlobalEventSystem.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/platform/Log.h"

namespace FW {
namespace {

std::string demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = (status == 0 && readable) ? readable : name;
  std::free(readable);
  return out;
}

// The error's full text as far as C++ knows it: its type and its message.
std::string describeCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    return demangle(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? demangle(type->name()) : std::string("unknown error");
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
    auto action = std::move(pendingActions.front());
    pendingActions.pop_front();
    if (action) action();
  }
}

}  // namespace FW
