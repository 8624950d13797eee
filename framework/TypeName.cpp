/*
 * Turns compiler type names into readable ones for log lines, falling back to the raw name when
 * demangling fails.
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace FW {

std::string demangledName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = (status == 0 && readable) ? readable : type.name();
  // __cxa_demangle allocates with malloc; on failure this frees null, which is harmless.
  std::free(readable);
  return out;
}

std::string simpleName(const std::type_info& type) {
  const std::string full = demangledName(type);
  // Cut at the last "::" before any template argument list.
  const std::size_t bracket = full.find('<');
  // For "a::Box<b::Item>" the search starts at 6 and finds 1, giving "Box<b::Item>".
  const std::size_t cut = full.rfind("::", bracket == std::string::npos ? std::string::npos : bracket);
  return cut == std::string::npos ? full : full.substr(cut + 2);
}

}  // namespace FW
