#pragma once
// What an authoring operation throws when the layout lacks something it needs (a node, an
// image, a sprite) or a file cannot be written; the message says which.
#include <stdexcept>

namespace hotfix {

class AuthoringError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace hotfix
