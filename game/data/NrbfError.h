#pragma once
// The one error of the record file reader: what is wrong and where (a byte
// offset, or the object and member that hold the fault).
#include <stdexcept>
#include <string>

namespace hotfix {

class NrbfError : public std::runtime_error {
 public:
  explicit NrbfError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace hotfix
