#pragma once
// A text asset: the whole text of a file of the package's texts/ folder (UTF-8, as stored),
// with the name it was loaded as. Immutable; shared by std::shared_ptr.
#include <string>

namespace engine {

class TextAsset {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};

}  // namespace engine
