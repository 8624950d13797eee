#pragma once
// AssetOperation: a long-running asset operation that callers wait for by polling isDone()
// (a routine can wait on it frame by frame). The package's offline start finishes at once,
// but callers treat it like any other operation.
#include <string>

namespace engine {

class AssetOperation {
 public:
  bool isDone() const { return done_; }
  // Meaningful once done: false when the operation failed (error() says why).
  bool succeeded() const { return succeeded_; }
  const std::string& error() const { return error_; }

  void finish(bool ok, std::string error = {}) {
    done_ = true;
    succeeded_ = ok;
    error_ = std::move(error);
  }

 private:
  bool done_ = false;
  bool succeeded_ = false;
  std::string error_;
};

}  // namespace engine
