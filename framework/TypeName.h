#pragma once
// Readable C++ type names for log lines: the demangled name, and the simple class name
// without its namespace (as the view framework's "not found" messages print it).
#include <string>
#include <string_view>
#include <typeinfo>

namespace FW {

std::string demangledName(const std::type_info& type);
// "hotfix::Ctrl_Home" -> "Ctrl_Home"; template arguments are kept as they are.
std::string simpleName(const std::type_info& type);

template <class T>
std::string simpleNameOf() {
  return simpleName(typeid(T));
}

}  // namespace FW
